/*
 * Connects a number box to a control that needs no index, using the inherited controller for both
 * directions.
 */
#include "bindings/SingleParameterControllerNumberBox.h"

SingleParameterControllerNumberBox::SingleParameterControllerNumberBox (const ZUEditorEngine::Ptr& engineToUse,
                                                                        const juce::String& name, int type,
                                                                        int minimum, int maximum, int offset)
    : NumberBoxWithLabel (minimum, maximum, name, this),
      SingleParameterController (this, engineToUse, name, type, offset)
{
}

SingleParameterControllerNumberBox::~SingleParameterControllerNumberBox() = default;

void SingleParameterControllerNumberBox::numberBoxValueChanged (NumberBox* box)
{
    // The cast drops any fraction before updateParameter takes the offset off.
    updateParameter ((int) box->getValue());
}
