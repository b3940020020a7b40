#pragma once

#include "Control.h"

// One drum pad. Several names denote one byte: each is the name under which the pad page shows
// that byte in one of the pad's modes. The limit belongs to the name, not to the byte.
class ZUPad final : public Control
{
public:
    explicit ZUPad (int offset);

    juce::uint8 getMaxValue (const juce::String& name) override;
    int getParameterIndex (const juce::String& name) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZUPad)
};
