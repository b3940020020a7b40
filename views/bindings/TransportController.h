#pragma once

#include "bindings/ParameterUpdater.h"
#include "widgets/UIParameterInterface.h"
#include "ZUEditorEngine.h"

// Binds a widget to a parameter of one of the six transport controls; the widget shows the
// stored byte as it is.
class TransportController : public ParameterUpdater
{
public:
    TransportController (UIParameterInterface* ui, const ZUEditorEngine::Ptr& engine,
                         const juce::String& parameterName, int transportIndex);
    ~TransportController() override;

    void parameterChanged (juce::String name, int value) override;
    void updateParameter (int value) override;

protected:
    UIParameterInterface* ui;
    ZUEditorEngine::Ptr engine;

public:
    // A page may rebind the widget to another parameter of the same control.
    juce::String parameterName;

protected:
    int transportIndex;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransportController)
};
