/*
 * Stores ten on/off flags, one byte each, in the order of the name list: a name's position is the
 * index of its byte, so reordering the names would change which flag a byte stands for.
 */
#include "ZUControlsToMidiDin.h"

ZUControlsToMidiDin::ZUControlsToMidiDin (int offsetInPreset)
    : Control (10, offsetInPreset)
{
    parameterNames.addArray ({ "Transport Midi To DIN", "Keybed Midi To DIN", "Lower Keybed Midi To DIN",
                               "Upper Keybed Midi To DIN", "Pitch Wheel Midi To DIN", "Mod Wheel Midi To DIN",
                               "Sustain Midi To DIN", "Knobs Midi To DIN", "Pads Midi To DIN",
                               "Switches Midi To DIN" });
}

juce::uint8 ZUControlsToMidiDin::getMaxValue (const juce::String& name)
{
    return parameterNames.contains (name) ? 1 : 0;
}

int ZUControlsToMidiDin::getParameterIndex (const juce::String& name)
{
    return findParameterName (name);
}
