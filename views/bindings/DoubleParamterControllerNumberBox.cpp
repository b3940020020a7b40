/*
 * Sends the box's number to the engine less the offset, and shows engine values through the
 * inherited parameterChanged with the offset added.
 */
#include "bindings/DoubleParamterControllerNumberBox.h"

// minimum and maximum are shown values: 1 to 16 with offset 1 covers the bytes 0 to 15.
DoubleParamterControllerNumberBox::DoubleParamterControllerNumberBox (const ZUEditorEngine::Ptr& engineToUse,
                                                                      const juce::String& name, int index,
                                                                      int type, int minimum, int maximum,
                                                                      int offset)
    : NumberBoxWithLabel (minimum, maximum, name, this),
      DoubleParameterController (this, engineToUse, name, index, type, offset)
{
}

DoubleParamterControllerNumberBox::~DoubleParamterControllerNumberBox() = default;

void DoubleParamterControllerNumberBox::numberBoxValueChanged (NumberBox* box)
{
    updateParameter ((int) box->getValue());
}
