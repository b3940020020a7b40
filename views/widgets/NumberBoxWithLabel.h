#pragma once

#include "widgets/NumberBox.h"
#include "widgets/UIParameterInterface.h"

// A name label at the left and a number box at the right, in a row of 200 x 18 or more.
class NumberBoxWithLabel : public UIParameterInterface
{
public:
    // The box starts at minimum; listener, when given, hears every value set on the box.
    NumberBoxWithLabel (int minimum, int maximum, const juce::String& name, NumberBox::Listener* listener);
    ~NumberBoxWithLabel() override;

    // Shows the value and reports it to the box's listener; a value outside the limits changes nothing.
    void setValue (int value) override;

    std::unique_ptr<NumberBox> numberBox;
    std::unique_ptr<juce::Label> label;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NumberBoxWithLabel)
};
