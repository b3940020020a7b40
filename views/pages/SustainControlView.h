#pragma once

#include "bindings/SingleParameterControllerNumberBox.h"

// The "Sustain Pedal" panel: the pedal's MIDI channel, controller number and the values sent when
// it is pressed and released.
class SustainControlView : public juce::Component
{
public:
    explicit SustainControlView (const ZUEditorEngine::Ptr& engineToUse);
    ~SustainControlView() override;

private:
    ZUEditorEngine::Ptr engine;
    std::unique_ptr<juce::Label> titleLabel;
    juce::OwnedArray<SingleParameterControllerNumberBox> numberBoxes;   // "MIDI Channel", "CC", "Pressed", "Released"

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SustainControlView)
};
