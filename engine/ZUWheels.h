/*
 * Declares the Control whose channel parameters reach 16 while its other limits come from the base
 * class.
 */
#pragma once

#include "Control.h"

// The pitch and modulation wheels.
class ZUWheels final : public Control
{
public:
    explicit ZUWheels (int offset);

    juce::uint8 getMaxValue (const juce::String& name) override;
    int getParameterIndex (const juce::String& name) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZUWheels)
};
