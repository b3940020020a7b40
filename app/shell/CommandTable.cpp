/*
 * Answers command queries from one constant table: a linear search by id fills in the name,
 * category and key, and two fixed lists say which ids each target offers. An id put in a list
 * without a row here would leave its info unfilled.
 */
#include "shell/CommandTable.h"

namespace
{
    struct Command
    {
        juce::CommandID id;
        const char* shortName;
        char key;   // pressed with the command modifier; 0 for none
    };

    // In the order of the ids.
    constexpr Command commands[] =
    {
        { newWindowCommand,        "New Window ",        'n' },
        { openCommand,             "Open",               'o' },
        { closeWindowCommand,      "Close Window",       'w' },
        { saveCommand,             "Save",               's' },
        { saveAsCommand,           "Save As",            0   },
        { quitCommand,             "Quit",               'q' },
        { getPresetCommand,        "Get Preset",         0   },
        { sendPresetCommand,       "Send Preset",        0   },
        { setInternalSyncCommand,  "Set Internal Sync",  0   },
        { setExternalSyncCommand,  "Set External Sync",  0   },
        { aboutCommand,            "About",              0   },
        { deviceSetupCommand,      "Device Setup",       0   },
        { minimizeCommand,         "Minimize",           'm' },
        { bringAllToFrontCommand,  "Bring All to Front", 0   },
        { openUserGuideCommand,    "Open User Guide",    'h' },
    };

    // Adding or dropping a row stops the build until these numbers are changed too. Only the first
    // and last ids are checked, not the order between them.
    static_assert (std::size (commands) == 15);
    static_assert (commands[0].id == 0x200010 && commands[14].id == 0x200510);
}

const char* const CommandTable::category = "General";

void CommandTable::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& info)
{
    for (const auto& command : commands)
    {
        if (command.id != commandID)
            continue;

        info.setInfo (command.shortName, {}, category, 0);

        // The command modifier is Cmd on macOS and Ctrl elsewhere, so 'n' becomes Ctrl+N on Linux.
        // The key is appended to those info already holds.
        if (command.key != 0)
            info.addDefaultKeypress (command.key, juce::ModifierKeys::commandModifier);

        info.setActive (true);
        return;
    }
}

juce::Array<juce::CommandID> CommandTable::getApplicationCommands()
{
    // These nine ids and the seven below, with closeWindowCommand counted once, make up the 15
    // rows.
    return { aboutCommand, newWindowCommand, openCommand, deviceSetupCommand, closeWindowCommand,
             minimizeCommand, bringAllToFrontCommand, openUserGuideCommand, quitCommand };
}

juce::Array<juce::CommandID> CommandTable::getEditorWindowCommands()
{
    return { saveCommand, saveAsCommand, getPresetCommand, sendPresetCommand, closeWindowCommand,
             setInternalSyncCommand, setExternalSyncCommand };
}
