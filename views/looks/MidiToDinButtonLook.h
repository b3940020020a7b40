#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The look of the small ON/OFF switch of a MIDI-to-DIN route: a white frame when off, a white
// rounded plate with accent-coloured text when on. The mouse changes nothing.
class MidiToDinButtonLook : public juce::LookAndFeel_V3
{
public:
    MidiToDinButtonLook();
    ~MidiToDinButtonLook() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button,
                         bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiToDinButtonLook)
};
