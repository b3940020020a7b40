#pragma once

#include "bindings/ControlToMidiControllerButton.h"
#include "bindings/SingleParameterControllerComboBox.h"
#include "bindings/SingleParameterControllerNumberBox.h"

// The "Mod Wheel" panel: the wheel's MIDI channel (or omni), controller number, range and its
// MIDI-to-DIN switch. The rows show short labels for the wheel's longer parameter names.
class ModWheelView : public juce::Component
{
public:
    explicit ModWheelView (const ZUEditorEngine::Ptr& engineToUse);
    ~ModWheelView() override;

private:
    ZUEditorEngine::Ptr engine;
    std::unique_ptr<juce::Label> titleLabel;
    std::unique_ptr<SingleParameterControllerComboBox> channelSelector;
    std::unique_ptr<SingleParameterControllerNumberBox> ccBox;
    std::unique_ptr<SingleParameterControllerNumberBox> minBox;
    std::unique_ptr<SingleParameterControllerNumberBox> maxBox;
    std::unique_ptr<ControlToMidiControllerButton> midiToDinButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModWheelView)
};
