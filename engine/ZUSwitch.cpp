/*
 * Maps a switch's ten parameter names onto five byte indices, with a limit of its own for "Mode"
 * only. The index is spelled out name by name because list position would not give it: "Program"
 * stands third in the list but shares index 1 with "CC".
 */
#include "ZUSwitch.h"

ZUSwitch::ZUSwitch (int offsetInPreset)
    : Control (5, offsetInPreset)
{
    parameterNames.addArray ({ "Mode", "CC", "Program", "Toggle On", "Pressed", "Bank LSB",
                               "Toggle Off", "Released", "Bank MSB", "MIDI Channel" });
}

juce::uint8 ZUSwitch::getMaxValue (const juce::String& name)
{
    if (name == "Mode")
        return 3;

    return Control::getMaxValue (name);
}

int ZUSwitch::getParameterIndex (const juce::String& name)
{
    if (name == "Mode")
        return 0;
    if (name == "CC" || name == "Program")
        return 1;
    if (name == "Toggle On" || name == "Pressed" || name == "Bank LSB")
        return 2;
    if (name == "Toggle Off" || name == "Released" || name == "Bank MSB")
        return 3;
    if (name == "MIDI Channel")
        return 4;

    return -1;
}
