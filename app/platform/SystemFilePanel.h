#pragma once

#include "platform/FilePanel.h"

// The desktop's own file panels where it offers them (zenity or kdialog on Linux), JUCE's file
// browser where it does not. Modal: runs a message loop until the panel closes.
class SystemFilePanel final : public FilePanel
{
public:
    juce::File chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern) override;
    juce::File chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& pattern) override;

    // The one the program's windows share; it holds no state.
    static SystemFilePanel& getInstance();
};
