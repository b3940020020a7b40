#pragma once

#include "bindings/ControlToMidiControllerButton.h"
#include "pages/BankView.h"
#include "ZUEditorEngine.h"

// The pad page: one PadControlView per pad, four to a page, and the switch that routes
// the pads to the DIN output above the pages. The editor page handles it as a plain component.
class PadBank : private BankView,
                 public virtual juce::Component
{
public:
    PadBank (int numPads, const ZUEditorEngine::Ptr& engine);
    ~PadBank() override;

private:
    std::unique_ptr<ControlToMidiControllerButton> midiToDinButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PadBank)
};
