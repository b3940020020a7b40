#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Asks for the "File Error" box with the given message and is its callback: the box owns and
// deletes it when the user presses "OK". Not a component. The opener keeps only a weak
// reference, which reads null once the box is gone.
class FileErrorAlertWindow : public juce::ModalComponentManager::Callback
{
public:
    // Requests the box and returns at once; create with new and let go.
    explicit FileErrorAlertWindow (const juce::String& message);
    ~FileErrorAlertWindow() override;

    void modalStateFinished (int returnValue) override;

    static const char* const title;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (FileErrorAlertWindow)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileErrorAlertWindow)
};
