#pragma once

#include "Control.h"

// The controller half of a binding between one widget and one parameter: it hears the model's
// values as a listener of the parameter's control and writes the widget's values back.
class ParameterUpdater : public Control::Listener
{
public:
    ~ParameterUpdater() override = default;
    void parameterChanged (juce::String parameterName, int value) override = 0;
    // value is what the widget shows.
    virtual void updateParameter (int value) = 0;

protected:
    // A widget shows a byte b as b + displayOffset; what it shows goes back as the low 8 bits of
    // the value less the offset, so that -1 becomes 255.
    static juce::uint8 storedByte (int shownValue, int displayOffset) noexcept
    {
        return (juce::uint8) ((shownValue - displayOffset) & 0xff);
    }
};
