#pragma once

#include "widgets/NumberBoxWithLabel.h"
#include "bindings/DoubleParameterController.h"

// A number box bound to a parameter of one knob, pad or switch. name is the label's text, the
// box's name and the parameter's name.
class DoubleParamterControllerNumberBox : public NumberBoxWithLabel,
                                          public DoubleParameterController,
                                          public NumberBox::Listener
{
public:
    DoubleParamterControllerNumberBox (const ZUEditorEngine::Ptr& engineToUse, const juce::String& name,
                                       int index, int type, int minimum, int maximum, int offset);
    ~DoubleParamterControllerNumberBox() override;

    void numberBoxValueChanged (NumberBox* box) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DoubleParamterControllerNumberBox)
};
