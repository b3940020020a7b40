/*
 * Ties a widget to a parameter of a control found by kind alone, with no index; engine values
 * arrive in parameterChanged and widget values leave through updateParameter.
 */
#include "bindings/SingleParameterController.h"

SingleParameterController::SingleParameterController (UIParameterInterface* uiToUpdate,
                                                      const ZUEditorEngine::Ptr& engineToUse,
                                                      const juce::String& name, int type, int offset)
    : ui (uiToUpdate), engine (engineToUse), parameterName (name), controlType (type), displayOffset (offset)
{
    engine->addControlListener (this, controlType);
}

SingleParameterController::~SingleParameterController()
{
    engine->removeControlListener (this);
}

void SingleParameterController::parameterChanged (juce::String name, int value)
{
    if (name == parameterName)
        ui->setValue (value + displayOffset);
}

void SingleParameterController::updateParameter (int value)
{
    // parameterChanged adds the offset and this takes it off, so a byte 9 with offset 1 shows as
    // 10 and goes back as 9.
    engine->setParameter (controlType, parameterName, storedByte (value, displayOffset), false);
}
