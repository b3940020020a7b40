/*
 * Builds the roll-mode panel as a title above one column: two lists with fixed entries, then two
 * number boxes whose limits come from the engine.
 */
#include "pages/RollModeControlView.h"

#include "pages/PanelLayout.h"
#include "pages/ShownRange.h"

RollModeControlView::RollModeControlView (const ZUEditorEngine::Ptr& engineToUse)
    : engine (engineToUse)
{
    setSize (300, 200);

    titleLabel = PanelLayout::createTitle ("Roll Mode", { 60, 0, 300, 20 }, 18.0f);
    addAndMakeVisible (titleLabel.get());

    // Stored 0 is toggle here, unlike a transport button's function.
    functionSelector = std::make_unique<SingleParameterControllerComboBox> (
        engine, "Function", ControlType::rollMode, juce::StringArray { "Toggle", "Momentary" }, nullptr);
    // The order of the entries counts, as the list knows them by position: "1/4" is entry 0 and
    // "1/16T" entry 5.
    timeDivisionSelector = std::make_unique<SingleParameterControllerComboBox> (
        engine, "Time Div", ControlType::rollMode,
        juce::StringArray { "1/4", "1/4T", "1/8", "1/8T", "1/16", "1/16T", "1/32", "1/32T" }, nullptr);

    // The offsets differ: a stored 0 shows as 1 for the gate but as 50 for the swing, so a stored
    // swing of 25 shows as 75.
    const ShownRange gate (*engine, ControlType::rollMode, "Gate", 1);
    const ShownRange swing (*engine, ControlType::rollMode, "Swing", 50);
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "Gate", ControlType::rollMode,
                                                             gate.minimum, gate.maximum, gate.offset));
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "Swing", ControlType::rollMode,
                                                             swing.minimum, swing.maximum, swing.offset));

    // The boxes are taken by the order in which they were added, gate before swing. The rows start
    // at y 30, 55, 80 and 105.
    PanelLayout::stackColumn (*this, { functionSelector.get(), timeDivisionSelector.get(), numberBoxes[0], numberBoxes[1] },
                              titleLabel->getHeight() + 10, 20);
}

RollModeControlView::~RollModeControlView() = default;
