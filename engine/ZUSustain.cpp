/*
 * Names the pedal's four values; limits come unchanged from Control, and indices from a search of
 * the name list.
 */
#include "ZUSustain.h"

ZUSustain::ZUSustain (int offsetInPreset)
    : Control (4, offsetInPreset)
{
    parameterNames.addArray ({ "CC", "Pressed", "Released", "MIDI Channel" });
}

juce::uint8 ZUSustain::getMaxValue (const juce::String& name)
{
    return Control::getMaxValue (name);
}

int ZUSustain::getParameterIndex (const juce::String& name)
{
    return findParameterName (name);
}
