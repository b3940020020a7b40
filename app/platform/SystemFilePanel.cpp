#include "platform/SystemFilePanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    juce::FileChooser makeChooser (const juce::String& title, const juce::File& start, const juce::String& pattern)
    {
        return juce::FileChooser (title, start, pattern, juce::FileChooser::isPlatformDialogAvailable());
    }
}

juce::File SystemFilePanel::chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern)
{
    auto chooser = makeChooser (title, start, pattern);
    return chooser.browseForFileToSave (true) ? chooser.getResult() : juce::File();
}

juce::File SystemFilePanel::chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& pattern)
{
    auto chooser = makeChooser (title, start, pattern);
    return chooser.browseForFileToOpen() ? chooser.getResult() : juce::File();
}

SystemFilePanel& SystemFilePanel::getInstance()
{
    static SystemFilePanel panel;
    return panel;
}
