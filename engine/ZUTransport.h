#pragma once

#include "Control.h"

// One transport button: momentary or toggle, and its controller number.
class ZUTransport final : public Control
{
public:
    explicit ZUTransport (int offset);

    juce::uint8 getMaxValue (const juce::String& name) override;
    int getParameterIndex (const juce::String& name) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZUTransport)
};
