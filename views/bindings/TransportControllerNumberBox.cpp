/*
 * Sends the box's value to a transport control as its low 8 bits, and shows engine values through
 * the inherited parameterChanged.
 */
#include "bindings/TransportControllerNumberBox.h"

// With no offset, minimum and maximum are byte values; a shown 300 would be stored as 44.
TransportControllerNumberBox::TransportControllerNumberBox (const ZUEditorEngine::Ptr& engineToUse,
                                                            const juce::String& name, int index, int minimum,
                                                            int maximum)
    : NumberBoxWithLabel (minimum, maximum, name, this),
      TransportController (this, engineToUse, name, index)
{
}

TransportControllerNumberBox::~TransportControllerNumberBox() = default;

void TransportControllerNumberBox::numberBoxValueChanged (NumberBox* box)
{
    updateParameter ((int) box->getValue());
}
