#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Where a window asks the user for a preset file. The program uses SystemFilePanel; tests hand
// in the chosen file through an implementation of their own.
class FilePanel
{
public:
    virtual ~FilePanel() = default;

    // Both return once the user has answered, with a null juce::File when the user cancelled.
    // The message loop goes on while a panel is up, so the window that asked (owner, null for
    // none) may be deleted, or the program may quit, before the answer comes: the panel then
    // closes and gives a null file. The save panel asks before an existing file is replaced.
    virtual juce::File chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                         juce::Component* owner) = 0;
    virtual juce::File chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                         juce::Component* owner) = 0;
};
