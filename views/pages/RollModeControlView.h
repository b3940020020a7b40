#pragma once

#include "bindings/SingleParameterControllerComboBox.h"
#include "bindings/SingleParameterControllerNumberBox.h"

// The "Roll Mode" panel: function, time division, gate and swing of the roll mode, one row each.
class RollModeControlView : public juce::Component
{
public:
    explicit RollModeControlView (const ZUEditorEngine::Ptr& engineToUse);
    ~RollModeControlView() override;

private:
    ZUEditorEngine::Ptr engine;
    std::unique_ptr<juce::Label> titleLabel;
    juce::OwnedArray<SingleParameterControllerNumberBox> numberBoxes;   // "Gate", "Swing"
    std::unique_ptr<SingleParameterControllerComboBox> timeDivisionSelector;
    std::unique_ptr<SingleParameterControllerComboBox> functionSelector;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RollModeControlView)
};
