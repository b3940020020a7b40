#pragma once

#include "pages/BankView.h"
#include "ZUEditorEngine.h"

// The wheel page: the "Mod Wheel" and "Pitch Wheel" panels side by side on one page, without
// arrows; each panel has its own switch to the DIN output.
class WheelBank : private BankView,
                  public virtual juce::Component
{
public:
    explicit WheelBank (const ZUEditorEngine::Ptr& engine);
    ~WheelBank() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WheelBank)
};
