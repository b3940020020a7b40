#pragma once

#include "platform/FilePanel.h"

// The desktop's own file panels where it offers them (zenity or kdialog on Linux, processes of
// their own), JUCE's file browser where it does not. Each call turns the message loop until the
// panel is answered, its owner is deleted or the program quits; in the last two cases it closes
// the panel (ends its process) and gives a null file.
class SystemFilePanel final : public FilePanel
{
public:
    juce::File chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                 juce::Component* owner) override;
    juce::File chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                 juce::Component* owner) override;

    // The one the program's windows share; it holds no state.
    static SystemFilePanel& getInstance();
};
