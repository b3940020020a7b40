#pragma once

#include "widgets/ComboBoxWithLabel.h"
#include "bindings/DoubleParameterController.h"

// A drop-down list bound to a parameter of one knob, pad or switch; item i + 1 stands for the byte
// i. name is the label's text, the list's name and the parameter's name. extraListener, when
// given, hears each change before the controller does.
class DoubleParameterControllerComboBox : public ComboBoxWithLabel,
                                          public DoubleParameterController,
                                          public juce::ComboBox::Listener
{
public:
    DoubleParameterControllerComboBox (const ZUEditorEngine::Ptr& engineToUse, const juce::String& name,
                                       int index, int type, const juce::StringArray& items,
                                       juce::ComboBox::Listener* extraListener);
    ~DoubleParameterControllerComboBox() override;

    void comboBoxChanged (juce::ComboBox* list) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DoubleParameterControllerComboBox)
};
