/*
 * Creates the pad panels, hands them to BankView in index order as pages of four and adds one
 * routing switch for all pads.
 */
#include "pages/PadBank.h"

#include "pages/PadControlView.h"

PadBank::PadBank (int numPads, const ZUEditorEngine::Ptr& engine)
    : BankView ({}, true)
{
    juce::Array<juce::Component*> views;
    for (int i = 0; i < numPads; ++i)
        views.add (new PadControlView (engine, i));

    setControls (views);
    setControlsPerBank (4);

    // Added to the bank itself and not to a pad's panel.
    midiToDinButton = std::make_unique<ControlToMidiControllerButton> (engine, "Pads Midi To DIN");
    midiToDinButton->setTopLeftPosition (405, 0);
    addAndMakeVisible (midiToDinButton.get());
    setSize (1200, 200);
}

// The switch goes before the pages, views and arrows.
PadBank::~PadBank() = default;
