#pragma once

#include <juce_graphics/juce_graphics.h>

// A fine, even grain laid over a picture so that plain fields read as paper.
// The noise comes from a seeded generator: the same seed gives the same grain in every run.
class Grain
{
public:
    // Moves each pixel of area up or down by at most amplitude levels, all channels together;
    // alpha is kept.
    static void apply (juce::Image& image, juce::Rectangle<int> area, int amplitude, juce::int64 seed);
};
