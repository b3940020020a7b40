/*
 * Describes a transport button's two preset bytes, Function allowing 0 or 1 and CC taking the
 * limit Control sets.
 */
#include "ZUTransport.h"

ZUTransport::ZUTransport (int offsetInPreset)
    : Control (2, offsetInPreset)
{
    parameterNames.addArray ({ "Function", "CC" });
}

juce::uint8 ZUTransport::getMaxValue (const juce::String& name)
{
    if (name.contains ("Function"))
        return 1;

    return Control::getMaxValue (name);
}

int ZUTransport::getParameterIndex (const juce::String& name)
{
    return findParameterName (name);
}
