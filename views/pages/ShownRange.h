#pragma once

#include "ZUEditorEngine.h"

// The range a number box shows for a parameter: the engine's stored limits moved by the box's
// display offset, so that a view states only the offset.
struct ShownRange
{
    ShownRange (ZUEditorEngine& engine, int controlType, const juce::String& parameterName, int displayOffset)
        : minimum (engine.getParameterMinimum (controlType, parameterName) + displayOffset),
          maximum (engine.getParameterMaximum (controlType, parameterName) + displayOffset),
          offset (displayOffset)
    {
    }

    int minimum, maximum, offset;
};
