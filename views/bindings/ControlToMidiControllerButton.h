#pragma once

#include "widgets/ControlToMidiTextButton.h"
#include "bindings/SingleParameterController.h"

// An ON/OFF switch bound to one MIDI-to-DIN route. name is the button's name and the route's
// parameter; the label always reads "MIDI to DIN". A click stores the flipped value and shows
// it; a model value only shows.
class ControlToMidiControllerButton : public ControlToMidiTextButton,
                                      public SingleParameterController
{
public:
    ControlToMidiControllerButton (const ZUEditorEngine::Ptr& engineToUse, const juce::String& name);
    ~ControlToMidiControllerButton() override;

    void buttonClicked (juce::Button* clicked) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlToMidiControllerButton)
};
