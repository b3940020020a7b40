/*
 * Creates the panels of the switches, hands them to BankView in index order as pages of four and
 * adds one routing button for them all.
 */
#include "pages/SwitchBank.h"

#include "pages/SwitchControlView.h"

SwitchBank::SwitchBank (int numSwitches, const ZUEditorEngine::Ptr& engine)
    : BankView ({}, true)
{
    juce::Array<juce::Component*> views;
    for (int i = 0; i < numSwitches; ++i)
        views.add (new SwitchControlView (engine, i));

    setControls (views);
    setControlsPerBank (4);

    // Added to the bank itself and not to a single switch's panel.
    midiToDinButton = std::make_unique<ControlToMidiControllerButton> (engine, "Switches Midi To DIN");
    midiToDinButton->setTopLeftPosition (272, 0);
    addAndMakeVisible (midiToDinButton.get());
    setSize (1200, 200);
}

// The switch goes before the pages, views and arrows.
SwitchBank::~SwitchBank() = default;
