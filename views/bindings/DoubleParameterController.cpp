/*
 * Registers for one control, found by kind and index, and passes its parameter values to and from
 * the widget, converting between shown and stored numbers on the way.
 */
#include "bindings/DoubleParameterController.h"

DoubleParameterController::DoubleParameterController (UIParameterInterface* uiToUpdate,
                                                      const ZUEditorEngine::Ptr& engineToUse,
                                                      const juce::String& name, int index, int type, int offset)
    : ui (uiToUpdate), engine (engineToUse), parameterName (name), controlIndex ((juce::uint8) (index & 0xff)),
      controlType (type), displayOffset (offset)
{
    engine->addControlListener (this, controlType, controlIndex);
}

DoubleParameterController::~DoubleParameterController()
{
    engine->removeControlListener (this);
}

void DoubleParameterController::parameterChanged (juce::String name, int value)
{
    // parameterName is read at each call, here and in updateParameter, so changing it rebinds both
    // directions without registering again.
    if (name == parameterName)
        ui->setValue (value + displayOffset);
}

void DoubleParameterController::updateParameter (int value)
{
    engine->setControlParameter (controlType, controlIndex, parameterName, storedByte (value, displayOffset), false);
}
