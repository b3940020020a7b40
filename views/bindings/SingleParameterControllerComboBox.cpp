/*
 * Turns list choices into bytes for a control that needs no index; engine values return to the
 * list through the inherited parameterChanged.
 */
#include "bindings/SingleParameterControllerComboBox.h"

SingleParameterControllerComboBox::SingleParameterControllerComboBox (const ZUEditorEngine::Ptr& engineToUse,
                                                                      const juce::String& name, int type,
                                                                      const juce::StringArray& items,
                                                                      juce::ComboBox::Listener* extraListener)
    : ComboBoxWithLabel (items, name, this),
      SingleParameterController (this, engineToUse, name, type, 0)
{
    if (extraListener != nullptr)
        comboBox->addListener (extraListener);
}

SingleParameterControllerComboBox::~SingleParameterControllerComboBox() = default;

void SingleParameterControllerComboBox::comboBoxChanged (juce::ComboBox* list)
{
    // JUCE gives 0 when no item is selected; that becomes -1 here and is stored as byte 255.
    updateParameter (list->getSelectedId() - 1);
}
