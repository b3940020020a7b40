/*
 * Joins a name label to a number box, which checks the limits and reports to the listener for both
 * typed numbers and setValue.
 */
#include "widgets/NumberBoxWithLabel.h"

#include "looks/AccentColour.h"

NumberBoxWithLabel::NumberBoxWithLabel (int minimum, int maximum, const juce::String& name,
                                        NumberBox::Listener* listener)
{
    label = createLabel (name);
    numberBox = std::make_unique<NumberBox>();

    numberBox->setColour (juce::Label::backgroundColourId, juce::Colours::white);
    numberBox->setColour (juce::Label::textColourId, accentColour);
    numberBox->setColour (juce::Label::backgroundWhenEditingColourId, accentColour);
    numberBox->setColour (juce::Label::textWhenEditingColourId, accentColour);

    // No listener yet, so the first value reaches nobody.
    numberBox->setMinimum (minimum);
    // Both limits must precede the first value: a new box allows only 0 to 0, so a minimum of 1
    // would be refused and 0 would stay.
    numberBox->setMaximum (maximum);
    numberBox->setValue (minimum, true);

    numberBox->setEditable (true, false, false);
    numberBox->setBounds (100, 0, 100, 18);
    numberBox->setName (name);

    addAndMakeVisible (numberBox.get());
    addAndMakeVisible (label.get());

    // Needs no null check, since the box ignores a null listener.
    numberBox->addListener (listener);
}

NumberBoxWithLabel::~NumberBoxWithLabel()
{
    label.reset();
    numberBox.reset();
}

void NumberBoxWithLabel::setValue (int value)
{
    numberBox->setValue (value, true);
}
