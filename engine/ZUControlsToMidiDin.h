#pragma once

#include "Control.h"

// Ten on/off flags that route the controller's parts to its DIN MIDI output.
class ZUControlsToMidiDin final : public Control
{
public:
    explicit ZUControlsToMidiDin (int offset);

    juce::uint8 getMaxValue (const juce::String& name) override;
    int getParameterIndex (const juce::String& name) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZUControlsToMidiDin)
};
