/*
 * Builds a labelled drop-down list and lets the model select an item by a value that counts from
 * 0. A selection reaches the listeners through the message loop, whether the user or setValue made
 * it.
 */
#include "widgets/ComboBoxWithLabel.h"

#include "looks/AccentColour.h"

ComboBoxWithLabel::ComboBoxWithLabel (const juce::StringArray& items, const juce::String& name,
                                      juce::ComboBox::Listener* listener)
{
    label = createLabel (name);
    comboBox = std::make_unique<juce::ComboBox> (juce::String());

    comboBox->setEditableText (false);
    comboBox->setJustificationType (juce::Justification::centredLeft);
    comboBox->setTextWhenNoChoicesAvailable ({});
    comboBox->setTextWhenNothingSelected ({});
    // Ids start at 1 because a combo box reads id 0 as no selection.
    comboBox->addItemList (items, 1);

    comboBox->setName (name);
    comboBox->setWantsKeyboardFocus (true);
    comboBox->setColour (juce::ComboBox::textColourId, accentColour);
    comboBox->setColour (juce::ComboBox::arrowColourId, accentColour);

    // Reported later: listeners added before the message loop runs again hear this selection,
    // or whatever selection the list has by then.
    comboBox->setSelectedId (1, juce::sendNotificationAsync);
    comboBox->setBounds (100, 0, 100, 18);

    if (listener != nullptr)
        comboBox->addListener (listener);

    addAndMakeVisible (comboBox.get());
    addAndMakeVisible (label.get());
}

ComboBoxWithLabel::~ComboBoxWithLabel()
{
    label.reset();
    comboBox.reset();
}

void ComboBoxWithLabel::setValue (int value)
{
    // Value 0 selects id 1 and value 3 id 4; -1 becomes id 0, which clears the selection.
    comboBox->setSelectedId (value + 1, juce::sendNotificationAsync);
}
