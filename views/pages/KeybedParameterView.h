#pragma once

#include "bindings/ControlToMidiControllerButton.h"
#include "bindings/SingleParameterControllerNumberBox.h"

// The panel of one keybed zone ("Keybed", "Lower Keybed" or "Upper Keybed"): its MIDI channel,
// transpose, octave and curve, and its MIDI-to-DIN switch. The boxes are labelled with the short
// names and bound to the zone's own parameters.
class KeybedParameterView : public juce::Component
{
public:
    KeybedParameterView (const ZUEditorEngine::Ptr& engineToUse, juce::String zoneName);
    ~KeybedParameterView() override;

private:
    ZUEditorEngine::Ptr engine;
    std::unique_ptr<juce::Label> titleLabel;
    juce::OwnedArray<SingleParameterControllerNumberBox> numberBoxes;   // "MIDI Channel", "Transpose", "Octave", "Curve"
    std::unique_ptr<ControlToMidiControllerButton> midiToDinButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeybedParameterView)
};
