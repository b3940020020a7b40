/*
 * Sixteen values at offset 0 of the preset, named "Preset Name 1" to "Preset Name 16", each up to
 * 127.
 */
#include "ZUPresetName.h"

ZUPresetName::ZUPresetName()
    : Control (16, 0)
{
    for (int n = 1; n <= 16; ++n)
        parameterNames.add ("Preset Name " + juce::String (n));
}

juce::uint8 ZUPresetName::getMaxValue (const juce::String&)
{
    return 127;
}

int ZUPresetName::getParameterIndex (const juce::String& name)
{
    return findParameterName (name);
}
