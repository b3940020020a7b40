/*
 * Keeps a widget and one parameter of an indexed engine control in step: engine values reach the
 * widget with displayOffset added, and widget values return with it subtracted.
 */
#include "DoubleParameterController.h"

DoubleParameterController::DoubleParameterController (UIParameterInterface* uiToUpdate, const ZUEditorEngine::Ptr& e,
                                                      const juce::String& name, int index, int type, int offset)
    : ui (uiToUpdate), engine (e), parameterName (name), controlIndex ((juce::uint8) (index & 0xff)),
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
    if (name == parameterName)
        ui->setValue (value + displayOffset);
}

void DoubleParameterController::updateParameter (int value)
{
    // With offset 1, a shown 5 is stored as 4; a shown 0 gives -1, which the mask makes 255.
    engine->setControlParameter (controlType, controlIndex, parameterName,
                                 (juce::uint8) ((value - displayOffset) & 0xff), false);
}
