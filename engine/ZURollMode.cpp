/*
 * Holds the names and limits of four roll values, with the index found through the name list.
 */
#include "ZURollMode.h"

ZURollMode::ZURollMode (int offsetInPreset)
    : Control (4, offsetInPreset)
{
    parameterNames.addArray ({ "Function", "Time Div", "Gate", "Swing" });
}

juce::uint8 ZURollMode::getMaxValue (const juce::String& name)
{
    if (name == "Function") return 1;
    if (name == "Time Div") return 7;
    if (name == "Gate")     return 98;
    if (name == "Swing")    return 24;

    // Reached only by names outside the four, as each of those has its limit above.
    return Control::getMaxValue (name);
}

int ZURollMode::getParameterIndex (const juce::String& name)
{
    return findParameterName (name);
}
