#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The program's commands. The application answers nine of them and each editor window seven;
// Close Window is answered by both.
constexpr juce::CommandID newWindowCommand         = 0x200010;
constexpr juce::CommandID openCommand              = 0x200020;
constexpr juce::CommandID closeWindowCommand       = 0x200030;
constexpr juce::CommandID saveCommand              = 0x200040;
constexpr juce::CommandID saveAsCommand            = 0x200050;
constexpr juce::CommandID quitCommand              = 0x200060;
constexpr juce::CommandID getPresetCommand         = 0x200070;
constexpr juce::CommandID sendPresetCommand        = 0x200071;
constexpr juce::CommandID setInternalSyncCommand   = 0x200072;
constexpr juce::CommandID setExternalSyncCommand   = 0x200073;
constexpr juce::CommandID aboutCommand             = 0x200090;
constexpr juce::CommandID deviceSetupCommand       = 0x200310;
constexpr juce::CommandID minimizeCommand          = 0x200410;
constexpr juce::CommandID bringAllToFrontCommand   = 0x200420;
constexpr juce::CommandID openUserGuideCommand     = 0x200510;

// Names, category and keys of every command, in one place for both command targets.
class CommandTable
{
public:
    // Fills info for a command of the table (short name, category "General", its key, active);
    // leaves it untouched for any other id.
    static void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& info);

    // The ids each target lists, in the order it lists them.
    static juce::Array<juce::CommandID> getApplicationCommands();
    static juce::Array<juce::CommandID> getEditorWindowCommands();

    static const char* const category;
};
