/*
 * Creates the six transport panels, hands them to BankView as pages of four and adds one routing
 * switch for them all.
 */
#include "pages/TransportBank.h"

#include "pages/TransportControlView.h"

TransportBank::TransportBank (const ZUEditorEngine::Ptr& engine)
    : BankView ({}, true)
{
    juce::Array<juce::Component*> panels;
    int transportIndex = 0;

    // The order of the titles sets the element index, from "Rewind" at 0 to "Record" at 5. "Loop"
    // and "Record" fall on the second page.
    for (auto* title : { "Rewind", "Fast Forward", "Stop", "Play", "Loop", "Record" })
        panels.add (new TransportControlView (engine, transportIndex++, title));

    setControls (panels);
    setControlsPerBank (4);

    midiToDinButton = std::make_unique<ControlToMidiControllerButton> (engine, "Transport Midi To DIN");
    midiToDinButton->setTopLeftPosition (670, 0);
    addAndMakeVisible (midiToDinButton.get());

    setSize (1200, 200);
}

// The switch goes before the pages and their panels.
TransportBank::~TransportBank() = default;
