#include "pages/KeybedParameterView.h"

#include "pages/PanelLayout.h"
#include "pages/ShownRange.h"

KeybedParameterView::KeybedParameterView (const ZUEditorEngine::Ptr& engineToUse, juce::String zoneName)
    : engine (engineToUse)
{
    setSize (300, 200);

    titleLabel = PanelLayout::createTitle (zoneName, { 60, 0, 300, 20 }, 20.0f);
    addAndMakeVisible (titleLabel.get());

    // Every zone takes the whole keybed's octave limit.
    const auto maxOctave = engine->getParameterMaximum (ControlType::keybed, "Keybed Octave");

    const ShownRange channel (*engine, ControlType::keybed, zoneName + " MIDI Channel", 1);
    const ShownRange transpose (*engine, ControlType::keybed, zoneName + " Transpose", -12);
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "MIDI Channel", ControlType::keybed,
                                                             channel.minimum, channel.maximum, channel.offset));
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "Transpose", ControlType::keybed,
                                                             transpose.minimum, transpose.maximum, transpose.offset));
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "Octave", ControlType::keybed, 0, maxOctave, 0));
    // Shown 1 to 8, one fewer than the keybed stores: a stored 8 stays out of the box's range.
    numberBoxes.add (new SingleParameterControllerNumberBox (engine, "Curve", ControlType::keybed, 1, 8, 1));

    // No value has reached the controllers yet, so renaming them now binds them from the start.
    for (auto* box : numberBoxes)
        box->parameterName = zoneName + " " + box->parameterName;

    const int y = PanelLayout::stackColumn (*this, { numberBoxes[0], numberBoxes[1], numberBoxes[2], numberBoxes[3] },
                                            titleLabel->getHeight() + 10, 22);

    midiToDinButton = std::make_unique<ControlToMidiControllerButton> (engine, zoneName + " Midi To DIN");
    addAndMakeVisible (midiToDinButton.get());
    midiToDinButton->setBounds (100, y, 100, 12);
}

KeybedParameterView::~KeybedParameterView() = default;
