#pragma once

#include "looks/MidiToDinButtonLook.h"
#include "widgets/UIParameterInterface.h"

// The label "MIDI to DIN" and a small ON/OFF switch. The switch shows its toggle state, which
// only setValue changes; a click flips it through setValue.
class ControlToMidiTextButton : public UIParameterInterface,
                                public virtual juce::Button::Listener
{
public:
    // name becomes the button's component name; extraListener, when given, hears its clicks too.
    ControlToMidiTextButton (const juce::String& name, juce::Button::Listener* extraListener);
    ~ControlToMidiTextButton() override;

    // "ON" for any value other than 0, "OFF" for 0; nobody is told.
    void setValue (int value) override;
    void buttonClicked (juce::Button* button) override;

    std::unique_ptr<juce::Label> label;
    std::unique_ptr<juce::TextButton> button;
    MidiToDinButtonLook look;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlToMidiTextButton)
};
