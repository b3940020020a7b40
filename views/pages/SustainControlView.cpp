#include "pages/SustainControlView.h"

#include "pages/PanelLayout.h"

SustainControlView::SustainControlView (const ZUEditorEngine::Ptr& engineToUse)
    : engine (engineToUse)
{
    setSize (300, 200);

    titleLabel = PanelLayout::createTitle ("Sustain Pedal", { 70, 0, 300, 20 }, 18.0f);
    addAndMakeVisible (titleLabel.get());

    // The channel comes first on screen although the control keeps it in its last byte.
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "MIDI Channel", ControlType::sustain, 1, 16, 1));
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "CC", ControlType::sustain, 0, 127, 0));
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "Pressed", ControlType::sustain, 0, 127, 0));
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "Released", ControlType::sustain, 0, 127, 0));

    PanelLayout::stackColumn (*this, { numberBoxes[0], numberBoxes[1], numberBoxes[2], numberBoxes[3] },
                              titleLabel->getHeight() + 10, 22);
}

SustainControlView::~SustainControlView() = default;
