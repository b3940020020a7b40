#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Asks for the "MIDI Error" box and is its callback: the box owns and deletes it when the user
// presses "OK". Not a component. The opener keeps only a weak reference, which reads null once
// the box is gone.
class MidiErrorAlertWindow : public juce::ModalComponentManager::Callback
{
public:
    // Requests the box and returns at once; create with new and let go.
    MidiErrorAlertWindow();
    ~MidiErrorAlertWindow() override;

    void modalStateFinished (int returnValue) override;

    static const char* const title;
    static const char* const message;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (MidiErrorAlertWindow)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiErrorAlertWindow)
};
