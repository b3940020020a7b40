#pragma once

#include "pages/KeybedParameterView.h"
#include "pages/KeybedSplitSelectorView.h"

// The keybed page: the "Split Keyboard" panel, a divider, and the zone panels. Split shows the
// "Lower Keybed" and "Upper Keybed" panels, not split the "Keybed" panel in the lower one's place.
// Which of them shows follows the reports of the split-mode list; all three start hidden.
class KeybedControlView : public juce::Component
{
public:
    explicit KeybedControlView (const ZUEditorEngine::Ptr& engine);
    ~KeybedControlView() override;

    void setSplit (bool split);

private:
    std::unique_ptr<KeybedSplitSelectorView> splitSelector;
    juce::OwnedArray<KeybedParameterView> zoneViews;   // "Keybed", "Lower Keybed", "Upper Keybed"
    juce::ImageComponent divider;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeybedControlView)
};
