#pragma once

#include "bindings/ControlToMidiControllerButton.h"
#include "pages/BankView.h"
#include "ZUEditorEngine.h"

// The switch page: one SwitchControlView per switch, four to a page, and the switch that routes
// the switchs to the DIN output above the pages. The editor page handles it as a plain component.
class SwitchBank : private BankView,
                 public virtual juce::Component
{
public:
    SwitchBank (int numSwitches, const ZUEditorEngine::Ptr& engine);
    ~SwitchBank() override;

private:
    std::unique_ptr<ControlToMidiControllerButton> midiToDinButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwitchBank)
};
