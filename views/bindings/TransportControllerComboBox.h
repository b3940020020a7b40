#pragma once

#include "widgets/ComboBoxWithLabel.h"
#include "bindings/TransportController.h"

// A drop-down list bound to a parameter of one transport control; item i + 1 stands for the byte
// i. name is the label's text, the list's name and the parameter's name.
class TransportControllerComboBox : public ComboBoxWithLabel,
                                    public TransportController,
                                    public juce::ComboBox::Listener
{
public:
    TransportControllerComboBox (const ZUEditorEngine::Ptr& engineToUse, const juce::String& name, int index,
                                 const juce::StringArray& items);
    ~TransportControllerComboBox() override;

    void comboBoxChanged (juce::ComboBox* list) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransportControllerComboBox)
};
