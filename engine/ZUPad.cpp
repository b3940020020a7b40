/*
 * Maps a pad's thirteen parameter names onto five byte indices and sets limits by name. Names that
 * share an index can differ in limit: "Curve" and "Released" are both index 3, but only "Curve" is
 * held to 7 here.
 */
#include "ZUPad.h"

ZUPad::ZUPad (int offsetInPreset)
    : Control (5, offsetInPreset)
{
    parameterNames.addArray ({ "Mode", "Note", "CC", "Program", "Fixed", "Toggle On", "Pressed", "Bank LSB",
                               "Toggle Off", "Released", "Bank MSB", "Curve", "MIDI Channel" });
}

juce::uint8 ZUPad::getMaxValue (const juce::String& name)
{
    if (name == "Mode")  return 3;
    if (name == "Curve") return 7;

    return Control::getMaxValue (name);
}

int ZUPad::getParameterIndex (const juce::String& name)
{
    if (name == "Mode")
        return 0;
    if (name == "Note" || name == "CC" || name == "Program")
        return 1;
    if (name == "Fixed" || name == "Toggle On" || name == "Pressed" || name == "Bank LSB")
        return 2;
    if (name == "Curve" || name == "Toggle Off" || name == "Released" || name == "Bank MSB")
        return 3;
    // Index 4, though the name stands thirteenth in the list: list position is not byte index.
    if (name == "MIDI Channel")
        return 4;

    return -1;
}
