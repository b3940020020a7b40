#include "pages/ModWheelView.h"

#include "pages/PanelLayout.h"

namespace
{
    // A box labelled with the short name and bound to the wheel's parameter of the long one. No
    // value has reached the controller yet, so renaming it now binds it from the start.
    std::unique_ptr<SingleParameterControllerNumberBox> wheelBox (const ZUEditorEngine::Ptr& engine,
                                                                  const juce::String& label,
                                                                  const juce::String& parameter)
    {
        auto box = std::make_unique<SingleParameterControllerNumberBox> (engine, label, ControlType::wheels, 0, 127, 0);
        box->parameterName = parameter;
        return box;
    }
}

ModWheelView::ModWheelView (const ZUEditorEngine::Ptr& engineToUse)
    : engine (engineToUse)
{
    setSize (300, 200);

    titleLabel = PanelLayout::createTitle ("Mod Wheel", { 70, 0, 300, 20 }, 18.0f);
    addAndMakeVisible (titleLabel.get());

    channelSelector = PanelLayout::createWheelChannelSelector (engine, "Mod Wheel MIDI Channel");
    ccBox = wheelBox (engine, "CC", "Mod Wheel CC");
    minBox = wheelBox (engine, "Min", "Mod Wheel Min");
    maxBox = wheelBox (engine, "Max", "Mod Wheel Max");

    const int y = PanelLayout::stackColumn (*this, { channelSelector.get(), ccBox.get(), minBox.get(), maxBox.get() },
                                            titleLabel->getHeight() + 10, 18);

    midiToDinButton = std::make_unique<ControlToMidiControllerButton> (engine, "Mod Wheel Midi To DIN");
    addAndMakeVisible (midiToDinButton.get());
    midiToDinButton->setBounds (100, y, 100, 12);
}

ModWheelView::~ModWheelView() = default;
