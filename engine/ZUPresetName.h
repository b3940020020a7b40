#pragma once

#include "Control.h"

// The sixteen 7-bit characters of the preset's name; no view shows them, they travel with the preset.
class ZUPresetName final : public Control
{
public:
    ZUPresetName();

    juce::uint8 getMaxValue (const juce::String& name) override;
    int getParameterIndex (const juce::String& name) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZUPresetName)
};
