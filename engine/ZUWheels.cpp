#include "ZUWheels.h"

ZUWheels::ZUWheels (int offsetInPreset)
    : Control (5, offsetInPreset)
{
    parameterNames.addArray ({ "Pitch Wheel MIDI Channel", "Mod Wheel MIDI Channel", "Mod Wheel CC",
                               "Mod Wheel Min", "Mod Wheel Max" });
}

juce::uint8 ZUWheels::getMaxValue (const juce::String& name)
{
    // The wheels' channel bytes have one value more than any other channel byte: 16 is "Omni".
    if (name.contains ("Channel"))
        return 16;

    return Control::getMaxValue (name);
}

int ZUWheels::getParameterIndex (const juce::String& name)
{
    return findParameterName (name);
}
