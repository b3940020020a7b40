#pragma once

#include <juce_core/juce_core.h>

// Whether the program can reach an X display, asked before JUCE creates any window (JUCE
// crashes when a window is placed without a display).
class DisplayCheck
{
public:
    // Empty when the display named by $DISPLAY can be opened; otherwise what is wrong, for the
    // user.
    static juce::String findProblem();
};
