/*
 * Names a knob's five values, maps each name to its own index and limits "Mode" to 1, leaving the
 * other limits to Control.
 */
#include "ZUKnob.h"

ZUKnob::ZUKnob (int offsetInPreset)
    : Control (5, offsetInPreset)
{
    parameterNames.addArray ({ "Mode", "CC", "Min", "Max", "MIDI Channel" });
}

juce::uint8 ZUKnob::getMaxValue (const juce::String& name)
{
    if (name == "Mode")
        return 1;

    return Control::getMaxValue (name);
}

int ZUKnob::getParameterIndex (const juce::String& name)
{
    if (name == "Mode")         return 0;
    if (name == "CC")           return 1;
    if (name == "Min")          return 2;
    if (name == "Max")          return 3;
    if (name == "MIDI Channel") return 4;

    // -1 marks a name the knob does not have.
    return -1;
}
