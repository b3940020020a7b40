#pragma once

#include "ResourceNumbers.h"

#include <juce_graphics/juce_graphics.h>

// The program's built-in resources by number (ResourceNumbers.h): the default preset, a 396-byte
// preset dump, and the PNG pictures.
class ResourceTable
{
public:
    static constexpr int numResources = ResourceNumbers::numResources;
    static constexpr int defaultPreset = ResourceNumbers::defaultPreset;

    // The first byte of the block, or nullptr for a number outside the table.
    static const void* getData (int index);
    // The block's length in bytes, or 0 for a number outside the table. Every block is exactly as
    // long as its users know it to be, so a user may pass that known length instead.
    static int getSize (int index);

    // A picture through the image cache, which keeps one image of each; its pixels are decoded,
    // once, when they are first drawn or read. An invalid image for any other number.
    static juce::Image getImage (int index);
};
