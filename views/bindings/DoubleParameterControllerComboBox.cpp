/*
 * A change in the list goes through comboBoxChanged to the engine, and engine values come back
 * through the inherited parameterChanged.
 */
#include "bindings/DoubleParameterControllerComboBox.h"

DoubleParameterControllerComboBox::DoubleParameterControllerComboBox (const ZUEditorEngine::Ptr& engineToUse,
                                                                      const juce::String& name, int index,
                                                                      int type,
                                                                      const juce::StringArray& items,
                                                                      juce::ComboBox::Listener* extraListener)
    : ComboBoxWithLabel (items, name, this),
      DoubleParameterController (this, engineToUse, name, index, type, 0)
{
    // JUCE calls listeners from the last added to the first, so adding this one after the
    // controller puts it first.
    if (extraListener != nullptr)
        comboBox->addListener (extraListener);
}

DoubleParameterControllerComboBox::~DoubleParameterControllerComboBox() = default;

void DoubleParameterControllerComboBox::comboBoxChanged (juce::ComboBox* list)
{
    // List ids start at 1 and bytes at 0, so id 3 sends 2.
    updateParameter (list->getSelectedId() - 1);
}
