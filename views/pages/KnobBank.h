#pragma once

#include "bindings/ControlToMidiControllerButton.h"
#include "pages/BankView.h"
#include "ZUEditorEngine.h"

// The knob page: one KnobControlView per knob, four to a page, and the switch that routes
// the knobs to the DIN output above the pages. The editor page handles it as a plain component.
class KnobBank : private virtual BankView,
                 public virtual juce::Component
{
public:
    KnobBank (int numKnobs, const ZUEditorEngine::Ptr& engine);
    ~KnobBank() override;

private:
    std::unique_ptr<ControlToMidiControllerButton> midiToDinButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobBank)
};
