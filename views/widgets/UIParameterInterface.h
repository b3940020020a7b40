#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The visible half of a binding between one parameter and the screen: a component that shows a
// value given by the model and makes its own name label.
class UIParameterInterface : public juce::Component
{
public:
    virtual void setValue (int value) = 0;
    // A white, plain 16-point label at (0, 0, 100, 16), not yet added to any component.
    virtual std::unique_ptr<juce::Label> createLabel (const juce::String& text);
};
