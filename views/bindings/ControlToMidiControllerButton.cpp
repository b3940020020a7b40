#include "bindings/ControlToMidiControllerButton.h"

// The widget already listens to its button as this very object, so no extra listener is passed.
ControlToMidiControllerButton::ControlToMidiControllerButton (const ZUEditorEngine::Ptr& engineToUse,
                                                              const juce::String& name)
    : ControlToMidiTextButton (name, nullptr),
      SingleParameterController (this, engineToUse, name, ControlType::controlsToMidiDin, 0)
{
}

ControlToMidiControllerButton::~ControlToMidiControllerButton() = default;

void ControlToMidiControllerButton::buttonClicked (juce::Button* clicked)
{
    const int newValue = clicked->getToggleState() ? 0 : 1;
    updateParameter (newValue);
    setValue (newValue);
}
