/*
 * Builds the pedal's panel as a title above one column of four number boxes, which differ only in
 * parameter name, limits and offset.
 */
#include "pages/SustainControlView.h"

#include "pages/PanelLayout.h"
#include "pages/ShownRange.h"

SustainControlView::SustainControlView (const ZUEditorEngine::Ptr& engineToUse)
    : engine (engineToUse)
{
    setSize (300, 200);

    titleLabel = PanelLayout::createTitle ("Sustain Pedal", { 70, 0, 300, 20 }, 18.0f);
    addAndMakeVisible (titleLabel.get());

    // The channel comes first on screen although the control keeps it in its last byte.
    const ShownRange channel (*engine, ControlType::sustain, "MIDI Channel", 1);
    // With the offset of 1, a stored channel 0 shows as 1.
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "MIDI Channel", ControlType::sustain,
                                                             channel.minimum, channel.maximum, channel.offset));
    // These three show the stored value unchanged, so their limits are written out and the engine
    // isn't asked.
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "CC", ControlType::sustain, 0, 127, 0));
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "Pressed", ControlType::sustain, 0, 127, 0));
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "Released", ControlType::sustain, 0, 127, 0));

    // Rows follow the order of the add calls above, at y 30, 57, 84 and 111.
    PanelLayout::stackColumn (*this, { numberBoxes[0], numberBoxes[1], numberBoxes[2], numberBoxes[3] },
                              titleLabel->getHeight() + 10, 22);
}

SustainControlView::~SustainControlView() = default;
