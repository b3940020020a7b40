#pragma once

#include <juce_core/juce_core.h>

// Where a window asks the user for a preset file. The program uses SystemFilePanel; tests hand
// in the chosen file through an implementation of their own.
class FilePanel
{
public:
    virtual ~FilePanel() = default;

    // Both block until the user has chosen, and give a null juce::File when the user cancelled.
    // The save panel asks before an existing file is replaced.
    virtual juce::File chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern) = 0;
    virtual juce::File chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& pattern) = 0;
};
