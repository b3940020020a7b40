/*
 * Makes the name label for the widgets; the caller owns it and may restyle it.
 */
#include "widgets/UIParameterInterface.h"

std::unique_ptr<juce::Label> UIParameterInterface::createLabel (const juce::String& text)
{
    // The first argument is the component's name; the shown text is set separately.
    auto label = std::make_unique<juce::Label> (text, juce::String());
    label->setText (text, juce::dontSendNotification);
    label->setFont (juce::Font (16.0f));
    label->setJustificationType (juce::Justification::centredLeft);
    label->setColour (juce::Label::textColourId, juce::Colours::white);
    label->setBounds (0, 0, 100, 16);
    return label;
}
