#pragma once

#include "widgets/NumberBoxWithLabel.h"
#include "bindings/SingleParameterController.h"

// A number box bound to a parameter of the one control of a kind. name is the label's text, the
// box's name and the parameter's name.
class SingleParameterControllerNumberBox : public NumberBoxWithLabel,
                                           public SingleParameterController,
                                           public NumberBox::Listener
{
public:
    SingleParameterControllerNumberBox (const ZUEditorEngine::Ptr& engineToUse, const juce::String& name,
                                        int type, int minimum, int maximum, int offset);
    ~SingleParameterControllerNumberBox() override;

    void numberBoxValueChanged (NumberBox* box) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SingleParameterControllerNumberBox)
};
