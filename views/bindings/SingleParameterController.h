#pragma once

#include "bindings/ParameterUpdater.h"
#include "widgets/UIParameterInterface.h"
#include "ZUEditorEngine.h"

// Binds a widget to a parameter of the one control of a kind (keybed, roll mode, wheels, sustain,
// MIDI-to-DIN routing). The widget shows the stored byte plus displayOffset.
class SingleParameterController : public ParameterUpdater
{
public:
    SingleParameterController (UIParameterInterface* ui, const ZUEditorEngine::Ptr& engine,
                               const juce::String& parameterName, int controlType, int displayOffset);
    ~SingleParameterController() override;

    void parameterChanged (juce::String name, int value) override;
    void updateParameter (int value) override;

protected:
    UIParameterInterface* ui;
    ZUEditorEngine::Ptr engine;

public:
    // A page may rebind the widget to another parameter of the same control.
    juce::String parameterName;

protected:
    int controlType;
    int displayOffset;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SingleParameterController)
};
