/*
 * Declares a control that is built from its offset in the preset and answers limits and indices by
 * name.
 */
#pragma once

#include "Control.h"

// The sustain pedal.
class ZUSustain final : public Control
{
public:
    explicit ZUSustain (int offset);

    juce::uint8 getMaxValue (const juce::String& name) override;
    int getParameterIndex (const juce::String& name) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZUSustain)
};
