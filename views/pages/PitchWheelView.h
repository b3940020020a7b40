#pragma once

#include "bindings/ControlToMidiControllerButton.h"
#include "bindings/SingleParameterControllerComboBox.h"

// The "Pitch Wheel" panel: the wheel's MIDI channel (or omni) and its MIDI-to-DIN switch.
class PitchWheelView : public juce::Component
{
public:
    explicit PitchWheelView (const ZUEditorEngine::Ptr& engineToUse);
    ~PitchWheelView() override;

private:
    ZUEditorEngine::Ptr engine;
    std::unique_ptr<juce::Label> titleLabel;
    std::unique_ptr<SingleParameterControllerComboBox> channelSelector;
    std::unique_ptr<ControlToMidiControllerButton> midiToDinButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PitchWheelView)
};
