/*
 * Builds the split panel as a title above one column, with the split-mode list first and the
 * split-point box below it. The list is given this view as its listener, so a choice made there
 * arrives in comboBoxChanged, which turns the text into a flag for the owner's setSplit.
 */
#include "pages/KeybedSplitSelectorView.h"

#include "pages/KeybedControlView.h"
#include "pages/PanelLayout.h"
#include "pages/ShownRange.h"

KeybedSplitSelectorView::KeybedSplitSelectorView (const ZUEditorEngine::Ptr& engineToUse,
                                                  KeybedControlView* ownerToSwitch)
    : engine (engineToUse), owner (ownerToSwitch)
{
    setSize (300, 200);

    titleLabel = PanelLayout::createTitle ("Split Keyboard", { 70, 0, 300, 20 }, 20.0f);
    addAndMakeVisible (titleLabel.get());

    // Stored 0 is split.
    splitModeSelector = std::make_unique<SingleParameterControllerComboBox> (
        engine, "Split Mode", ControlType::keybed, juce::StringArray { "On", "Off" }, this);

    // The box shows key numbers from 1.
    const ShownRange keys (*engine, ControlType::keybed, "Split Point", 1);
    // The array owns the box, and the layout below borrows it as numberBoxes[0].
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "Split Point", ControlType::keybed,
                                                             keys.minimum, keys.maximum, keys.offset));

    // The title is 20 high, so the rows start at y 30 and 57.
    PanelLayout::stackColumn (*this, { splitModeSelector.get(), numberBoxes[0] }, titleLabel->getHeight() + 10, 22);
}

KeybedSplitSelectorView::~KeybedSplitSelectorView() = default;

void KeybedSplitSelectorView::comboBoxChanged (juce::ComboBox* list)
{
    const bool split = list->getText() != "Off";

    if (owner != nullptr)
        owner->setSplit (split);
}
