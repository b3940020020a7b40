#pragma once

#include "widgets/ComboBoxWithLabel.h"
#include "bindings/SingleParameterController.h"

// A drop-down list bound to a parameter of the one control of a kind; item i + 1 stands for the
// byte i. name is the label's text, the list's name and the parameter's name. extraListener, when
// given, hears each change before the controller does.
class SingleParameterControllerComboBox : public ComboBoxWithLabel,
                                          public SingleParameterController,
                                          public juce::ComboBox::Listener
{
public:
    SingleParameterControllerComboBox (const ZUEditorEngine::Ptr& engineToUse, const juce::String& name,
                                       int type, const juce::StringArray& items,
                                       juce::ComboBox::Listener* extraListener);
    ~SingleParameterControllerComboBox() override;

    void comboBoxChanged (juce::ComboBox* list) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SingleParameterControllerComboBox)
};
