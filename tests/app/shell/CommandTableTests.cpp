/*
 * Checks the command table against numbers, names and keys written out by hand, so that a changed
 * constant or entry shows up as a failure. One parameterised test takes a row per command, fills a
 * fresh info through the table and compares its fields, then looks the id up in the two target
 * lists. The remaining tests cover what single rows cannot: the order within each list, and ids
 * the table does not know.
 */
#include "shell/CommandTable.h"

#include <gtest/gtest.h>

namespace
{
    // Bit values, so a row can be tested against one target with &; both is application | window,
    // 1 | 2 = 3.
    enum Answerer { application = 1, window = 2, both = 3 };

    struct CommandCase
    {
        // The number spelled out beside the constant: comparing the two pins the constant's value,
        // which the other checks would not notice changing.
        juce::CommandID literal;
        juce::CommandID id;
        const char* constant;
        const char* shortName;
        char key;   // with the command modifier; 0 for none
        Answerer answeredBy;
    };

    // Names are compared exactly, including the blank that ends "New Window ". The constant's text
    // also names the test, so it must be unique and hold only letters, digits or underscores.
    const CommandCase commandCases[] = {
        { 0x200010, newWindowCommand,       "newWindowCommand",       "New Window ",        'n', application },
        { 0x200020, openCommand,            "openCommand",            "Open",               'o', application },
        { 0x200030, closeWindowCommand,     "closeWindowCommand",     "Close Window",       'w', both },
        { 0x200040, saveCommand,            "saveCommand",            "Save",               's', window },
        { 0x200050, saveAsCommand,          "saveAsCommand",          "Save As",            0,   window },
        { 0x200060, quitCommand,            "quitCommand",            "Quit",               'q', application },
        { 0x200070, getPresetCommand,       "getPresetCommand",       "Get Preset",         0,   window },
        { 0x200071, sendPresetCommand,      "sendPresetCommand",      "Send Preset",        0,   window },
        { 0x200072, setInternalSyncCommand, "setInternalSyncCommand", "Set Internal Sync",  0,   window },
        { 0x200073, setExternalSyncCommand, "setExternalSyncCommand", "Set External Sync",  0,   window },
        { 0x200090, aboutCommand,           "aboutCommand",           "About",              0,   application },
        { 0x200310, deviceSetupCommand,     "deviceSetupCommand",     "Device Setup",       0,   application },
        { 0x200410, minimizeCommand,        "minimizeCommand",        "Minimize",           'm', application },
        { 0x200420, bringAllToFrontCommand, "bringAllToFrontCommand", "Bring All to Front", 0,   application },
        { 0x200510, openUserGuideCommand,   "openUserGuideCommand",   "Open User Guide",    'h', application },
    };

    class CommandTableRow : public ::testing::TestWithParam<CommandCase> {};
}

TEST_P (CommandTableRow, GivesItsNameCategoryKeyAndActiveState)
{
    const auto& c = GetParam();
    EXPECT_EQ (c.id, c.literal);

    juce::ApplicationCommandInfo info (c.id);
    CommandTable::getCommandInfo (c.id, info);

    EXPECT_EQ (info.commandID, c.id);
    EXPECT_EQ (info.shortName, juce::String (c.shortName));
    EXPECT_TRUE (info.description.isEmpty());
    EXPECT_EQ (info.categoryName, "General");
    EXPECT_EQ (info.flags, 0);   // active, no other flag

    if (c.key == 0)
    {
        EXPECT_TRUE (info.defaultKeypresses.isEmpty());
    }
    else
    {
        // Stops here on a wrong count, since getFirst() on an empty array would give a default key
        // press and misleading failures below.
        ASSERT_EQ (info.defaultKeypresses.size(), 1);
        const auto key = info.defaultKeypresses.getFirst();
        EXPECT_EQ (key.getKeyCode(), (int) c.key);
        EXPECT_EQ (key.getModifiers(), juce::ModifierKeys (juce::ModifierKeys::commandModifier));
        EXPECT_EQ (key.getTextCharacter(), 0);
        // The command modifier is Ctrl here.
        EXPECT_EQ (key, juce::KeyPress (c.key, juce::ModifierKeys::ctrlModifier, 0));
    }

    // For closeWindowCommand, 3 & 1 and 3 & 2 are both non-zero, so both lists must hold it; for
    // saveCommand, 2 & 1 is 0, so the application's list must not.
    EXPECT_EQ (CommandTable::getApplicationCommands().contains (c.id), (c.answeredBy & application) != 0);
    EXPECT_EQ (CommandTable::getEditorWindowCommands().contains (c.id), (c.answeredBy & window) != 0);
}

INSTANTIATE_TEST_SUITE_P (Commands, CommandTableRow, ::testing::ValuesIn (commandCases),
                          [] (const auto& row) { return std::string (row.param.constant); });

// Array equality compares position by position, so a reordered, missing or repeated id fails here.
TEST (CommandTable, TargetsListTheirCommandsInTheirOrder)
{
    EXPECT_EQ (CommandTable::getApplicationCommands(),
               juce::Array<juce::CommandID> ({ 0x200090, 0x200010, 0x200020, 0x200310, 0x200030,
                                               0x200410, 0x200420, 0x200510, 0x200060 }));
    EXPECT_EQ (CommandTable::getEditorWindowCommands(),
               juce::Array<juce::CommandID> ({ 0x200040, 0x200050, 0x200070, 0x200071, 0x200030, 0x200072, 0x200073 }));
}

TEST (CommandTable, LeavesTheInfoOfAnyOtherIdUntouched)
{
    // Zero, gaps between and just past known ids, and 0x300010, which differs from
    // newWindowCommand only in a high digit.
    for (juce::CommandID id : { 0, 0x200011, 0x200080, 0x200511, 0x300010 })
    {
        juce::ApplicationCommandInfo info (id);
        // Every field set here differs from a new info's default, so clearing one is noticed as
        // well as overwriting it.
        info.setInfo ("mine", "kept", "Mine", juce::ApplicationCommandInfo::isDisabled);
        CommandTable::getCommandInfo (id, info);

        EXPECT_EQ (info.shortName, "mine") << id;
        EXPECT_EQ (info.description, "kept") << id;
        EXPECT_EQ (info.categoryName, "Mine") << id;
        EXPECT_EQ (info.flags, juce::ApplicationCommandInfo::isDisabled) << id;
        EXPECT_TRUE (info.defaultKeypresses.isEmpty()) << id;
    }
}
