/*
 * Puts the single pedal panel into a bank with one panel to a page and adds the pedal's routing
 * switch to the bank itself.
 */
#include "pages/SustainBank.h"

#include "pages/SustainControlView.h"

SustainBank::SustainBank (const ZUEditorEngine::Ptr& engine)
    : BankView ({}, true)
{
    setControls ({ new SustainControlView (engine) });
    setControlsPerBank (1);
    setSize (1200, 200);

    midiToDinButton = std::make_unique<ControlToMidiControllerButton> (engine, "Sustain Midi To DIN");
    midiToDinButton->setTopLeftPosition (1065, 0);
    addAndMakeVisible (midiToDinButton.get());
}

// The switch goes before the page and its panel.
SustainBank::~SustainBank() = default;
