#pragma once

#include "bindings/ControlToMidiControllerButton.h"
#include "pages/BankView.h"

// The sustain page: the one "Sustain Pedal" panel without arrows, and the switch that routes the
// pedal to the DIN output.
class SustainBank : private BankView,
                    public virtual juce::Component
{
public:
    explicit SustainBank (const ZUEditorEngine::Ptr& engine);
    ~SustainBank() override;

private:
    std::unique_ptr<ControlToMidiControllerButton> midiToDinButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SustainBank)
};
