#pragma once

#include "bindings/ControlToMidiControllerButton.h"
#include "pages/BankView.h"

// The transport page: a panel for each of the six transport buttons, four to a page, and the
// switch that routes the transport to the DIN output, which stays in place on every page.
class TransportBank : private BankView,
                      public virtual juce::Component
{
public:
    explicit TransportBank (const ZUEditorEngine::Ptr& engine);
    ~TransportBank() override;

private:
    std::unique_ptr<ControlToMidiControllerButton> midiToDinButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransportBank)
};
