#pragma once

#include "widgets/UIParameterInterface.h"

// A name label at the left and a drop-down list at the right whose items have the ids 1 to n.
// The list reports a change of its selection later, on the message thread.
class ComboBoxWithLabel : public UIParameterInterface
{
public:
    // Item 1 is selected at once; the listeners hear of it once the message loop runs.
    ComboBoxWithLabel (const juce::StringArray& items, const juce::String& name, juce::ComboBox::Listener* listener);
    ~ComboBoxWithLabel() override;

    // Selects item value + 1; a value with no item leaves the list empty.
    void setValue (int value) override;

    std::unique_ptr<juce::ComboBox> comboBox;
    std::unique_ptr<juce::Label> label;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboBoxWithLabel)
};
