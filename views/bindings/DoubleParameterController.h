#pragma once

#include "bindings/ParameterUpdater.h"
#include "widgets/UIParameterInterface.h"
#include "ZUEditorEngine.h"

// Binds a widget to a parameter of one element (knob, pad or switch) of a kind. The widget shows
// the stored byte plus displayOffset.
class DoubleParameterController : public ParameterUpdater
{
public:
    // Only the low 8 bits of controlIndex are kept.
    DoubleParameterController (UIParameterInterface* ui, const ZUEditorEngine::Ptr& engine,
                               const juce::String& parameterName, int controlIndex, int controlType,
                               int displayOffset);
    ~DoubleParameterController() override;

    void parameterChanged (juce::String name, int value) override;
    void updateParameter (int value) override;

protected:
    UIParameterInterface* ui;
    ZUEditorEngine::Ptr engine;

public:
    // A page may rebind the widget to another parameter of the same control.
    juce::String parameterName;

protected:
    juce::uint8 controlIndex;
    int controlType;
    int displayOffset;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DoubleParameterController)
};
