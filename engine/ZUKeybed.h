#pragma once

#include "Control.h"

// The keybed, as a whole or as a lower and an upper zone around the split point.
class ZUKeybed final : public Control
{
public:
    ZUKeybed (int offset, juce::uint8 maxSplitPoint, juce::uint8 maxOctave);

    juce::uint8 getMaxValue (const juce::String& name) override;
    int getParameterIndex (const juce::String& name) override;

private:
    juce::uint8 maxSplitPoint;
    juce::uint8 maxOctave;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZUKeybed)
};
