#pragma once

#include "bindings/SingleParameterControllerComboBox.h"
#include "bindings/SingleParameterControllerNumberBox.h"

class KeybedControlView;

// The "Split Keyboard" panel of the keybed page: split mode and split point. Each report of the
// split-mode list, which comes later on the message thread, shows the owner's zone panels for
// the chosen mode.
class KeybedSplitSelectorView : public juce::Component,
                                public juce::ComboBox::Listener
{
public:
    // owner is not owned and may be null; a selector without an owner switches nothing.
    KeybedSplitSelectorView (const ZUEditorEngine::Ptr& engineToUse, KeybedControlView* ownerToSwitch);
    ~KeybedSplitSelectorView() override;

    // Any text but "Off", an empty one included, means split.
    void comboBoxChanged (juce::ComboBox* list) override;

private:
    ZUEditorEngine::Ptr engine;
    KeybedControlView* owner;
    std::unique_ptr<juce::Label> titleLabel;
    juce::OwnedArray<SingleParameterControllerNumberBox> numberBoxes;   // "Split Point"
    std::unique_ptr<SingleParameterControllerComboBox> splitModeSelector;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeybedSplitSelectorView)
};
