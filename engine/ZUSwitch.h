#pragma once

#include "Control.h"

// One switch. Several names denote one byte, as on the pads.
class ZUSwitch final : public Control
{
public:
    explicit ZUSwitch (int offset);

    juce::uint8 getMaxValue (const juce::String& name) override;
    int getParameterIndex (const juce::String& name) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZUSwitch)
};
