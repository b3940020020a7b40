#pragma once

#include "Control.h"

// The roll mode: function, time division, gate and swing.
class ZURollMode final : public Control
{
public:
    explicit ZURollMode (int offset);

    juce::uint8 getMaxValue (const juce::String& name) override;
    int getParameterIndex (const juce::String& name) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZURollMode)
};
