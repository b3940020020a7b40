/*
 * Keeps a widget and one parameter of a transport control in step, listening from construction to
 * destruction and passing values both ways without an offset.
 */
#include "TransportController.h"

TransportController::TransportController (UIParameterInterface* uiToUpdate, const ZUEditorEngine::Ptr& e,
                                          const juce::String& name, int index)
    : ui (uiToUpdate), engine (e), parameterName (name), transportIndex (index)
{
    engine->addTransportListener (this, ControlType::transport, transportIndex);
}

TransportController::~TransportController()
{
    engine->removeControlListener (this);
}

void TransportController::parameterChanged (juce::String name, int value)
{
    // Registration names the control but no parameter, so the name is checked here.
    if (name == parameterName)
        ui->setValue (value);
}

void TransportController::updateParameter (int value)
{
    engine->setTransportParameter (ControlType::transport, transportIndex, parameterName,
                                   (juce::uint8) (value & 0xff), false);
}
