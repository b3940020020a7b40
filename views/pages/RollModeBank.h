#pragma once

#include "pages/BankView.h"
#include "ZUEditorEngine.h"

// The roll-mode page: the one "Roll Mode" panel on a page of its own, without arrows.
class RollModeBank : private BankView,
                     public virtual juce::Component
{
public:
    explicit RollModeBank (const ZUEditorEngine::Ptr& engine);
    ~RollModeBank() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RollModeBank)
};
