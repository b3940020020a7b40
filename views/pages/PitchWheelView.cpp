/*
 * Stacks a title, the wheel's channel list and its routing switch by hand, each placed from the
 * heights of those above it.
 */
#include "pages/PitchWheelView.h"

#include "pages/PanelLayout.h"

PitchWheelView::PitchWheelView (const ZUEditorEngine::Ptr& engineToUse)
    : engine (engineToUse)
{
    setSize (300, 200);

    titleLabel = PanelLayout::createTitle ("Pitch Wheel", { 70, 0, 300, 20 }, 18.0f);
    addAndMakeVisible (titleLabel.get());

    channelSelector = PanelLayout::createWheelChannelSelector (engine, "Pitch Wheel MIDI Channel");
    channelSelector->setBounds (0, titleLabel->getHeight() + 10, 200, 18);
    addAndMakeVisible (channelSelector.get());

    midiToDinButton = std::make_unique<ControlToMidiControllerButton> (engine, "Pitch Wheel Midi To DIN");
    addAndMakeVisible (midiToDinButton.get());
    // Needs the list's bounds set first: 20 + 18 + 15 gives y 53, which is 5 below the list's end
    // at 48.
    midiToDinButton->setBounds (100, titleLabel->getHeight() + channelSelector->getHeight() + 15, 100, 12);
}

PitchWheelView::~PitchWheelView() = default;
