#pragma once

#include "widgets/NumberBoxWithLabel.h"
#include "bindings/TransportController.h"

// A number box bound to a parameter of one transport control. name is the label's text, the box's
// name and the parameter's name.
class TransportControllerNumberBox : public NumberBoxWithLabel,
                                     public TransportController,
                                     public NumberBox::Listener
{
public:
    TransportControllerNumberBox (const ZUEditorEngine::Ptr& engineToUse, const juce::String& name,
                                  int index, int minimum, int maximum);
    ~TransportControllerNumberBox() override;

    void numberBoxValueChanged (NumberBox* box) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransportControllerNumberBox)
};
