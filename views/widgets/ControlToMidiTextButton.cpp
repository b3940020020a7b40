/*
 * Runs a small switch whose state changes in one place: a click reaches buttonClicked, which
 * passes the opposite of the current state to setValue, and that updates text and toggle state
 * together.
 */
#include "widgets/ControlToMidiTextButton.h"

ControlToMidiTextButton::ControlToMidiTextButton (const juce::String& name, juce::Button::Listener* extraListener)
{
    setSize (100, 12);

    label = createLabel ("MIDI to DIN");
    button = std::make_unique<juce::TextButton>();

    label->setFont (juce::Font (12.0f));
    button->setLookAndFeel (&look);
    setValue (0);

    label->setBounds (0, 0, 60, 12);
    button->setBounds (62, 0, 20, 12);

    addAndMakeVisible (label.get());
    addAndMakeVisible (button.get());

    button->addListener (this);
    button->setName (name);

    if (extraListener != nullptr)
        button->addListener (extraListener);
}

ControlToMidiTextButton::~ControlToMidiTextButton()
{
    // The button goes before the look it uses.
    button.reset();
    label.reset();
}

void ControlToMidiTextButton::setValue (int value)
{
    const bool on = value != 0;
    button->setButtonText (on ? "ON" : "OFF");
    // Must stay silent: a notification would count as a click, call buttonClicked again and flip
    // the state back.
    button->setToggleState (on, juce::dontSendNotification);
}

void ControlToMidiTextButton::buttonClicked (juce::Button* clicked)
{
    setValue (clicked->getToggleState() ? 0 : 1);
}
