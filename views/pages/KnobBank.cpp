/*
 * Creates the knob panels, hands them to BankView in index order as pages of four and adds one
 * routing switch for all knobs.
 */
#include "pages/KnobBank.h"

#include "pages/KnobControlView.h"

KnobBank::KnobBank (int numKnobs, const ZUEditorEngine::Ptr& engine)
    : BankView ({}, true)
{
    juce::Array<juce::Component*> views;
    for (int i = 0; i < numKnobs; ++i)
        views.add (new KnobControlView (engine, i));

    setControls (views);
    setControlsPerBank (4);
    setSize (1200, 200);

    // Added to the bank itself and not to a knob's panel.
    midiToDinButton = std::make_unique<ControlToMidiControllerButton> (engine, "Knobs Midi To DIN");
    midiToDinButton->setTopLeftPosition (140, 0);
    addAndMakeVisible (midiToDinButton.get());
}

// The switch goes before the pages, views and arrows.
KnobBank::~KnobBank() = default;
