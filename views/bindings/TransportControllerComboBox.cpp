/*
 * Sends the chosen item's number to a transport control, and shows engine values through the
 * inherited parameterChanged.
 */
#include "bindings/TransportControllerComboBox.h"

// The list base is built before the controller and destroyed after it, so ui stays valid while the
// controller is registered.
TransportControllerComboBox::TransportControllerComboBox (const ZUEditorEngine::Ptr& engineToUse,
                                                          const juce::String& name, int index,
                                                          const juce::StringArray& items)
    : ComboBoxWithLabel (items, name, this),
      TransportController (this, engineToUse, name, index)
{
}

TransportControllerComboBox::~TransportControllerComboBox() = default;

void TransportControllerComboBox::comboBoxChanged (juce::ComboBox* list)
{
    updateParameter (list->getSelectedId() - 1);
}
