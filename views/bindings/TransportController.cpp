/*
 * Listens to one transport control, chosen by index, from construction to destruction, and passes
 * values between the engine and the widget without an offset.
 */
#include "bindings/TransportController.h"

TransportController::TransportController (UIParameterInterface* uiToUpdate, const ZUEditorEngine::Ptr& engineToUse,
                                          const juce::String& name, int index)
    : ui (uiToUpdate), engine (engineToUse), parameterName (name), transportIndex (index)
{
    engine->addTransportListener (this, ControlType::transport, transportIndex);
}

TransportController::~TransportController()
{
    // Must run before the widget dies, since parameterChanged uses the raw ui pointer.
    engine->removeControlListener (this);
}

void TransportController::parameterChanged (juce::String name, int value)
{
    if (name == parameterName)
        ui->setValue (value);
}

void TransportController::updateParameter (int value)
{
    // Transport widgets show the byte as it is.
    engine->setTransportParameter (ControlType::transport, transportIndex, parameterName, storedByte (value, 0), false);
}
