/*
 * Draws the switch in two steps, background and text, both reading the button's toggle state. The
 * two must agree on it: the text is white inside the bare frame and accent-coloured on the white
 * plate, where white would vanish.
 */
#include "looks/MidiToDinButtonLook.h"

#include "looks/AccentColour.h"

MidiToDinButtonLook::MidiToDinButtonLook() = default;
MidiToDinButtonLook::~MidiToDinButtonLook() = default;

void MidiToDinButtonLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                bool, bool)
{
    g.setColour (juce::Colours::white);

    // The off state leaves the inside unpainted, so whatever lies beneath shows through.
    if (button.getToggleState())
        g.fillRoundedRectangle (0.0f, 0.0f, (float) button.getWidth(), (float) button.getHeight(), 2.0f);
    else
        g.drawRect (0, 0, button.getWidth(), button.getHeight(), 1);
}

void MidiToDinButtonLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setColour (button.getToggleState() ? accentColour : juce::Colours::white);
    g.setFont (juce::Font (12.0f));
    g.drawText (button.getButtonText(), 0, 0, button.getWidth(), button.getHeight(),
                juce::Justification::left, false);
}
