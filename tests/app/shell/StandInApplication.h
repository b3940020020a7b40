#pragma once

#include "shell/CommandTable.h"

#include <vector>

// The application's side of the commands as the menus and the windows meet it: a command target
// listing the application's nine commands with their table info, recording what it performs.
// A test makes it the command manager's first target to stand where the application object
// would be when no editor window is focused.
class StandInApplication final : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }

    void getAllCommands (juce::Array<juce::CommandID>& commands) override
    {
        commands.addArray (CommandTable::getApplicationCommands());
    }

    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override
    {
        if (CommandTable::getApplicationCommands().contains (commandID))
            CommandTable::getCommandInfo (commandID, result);
    }

    bool perform (const InvocationInfo& info) override
    {
        performed.push_back (info.commandID);
        return true;
    }

    std::vector<juce::CommandID> performed;
};
