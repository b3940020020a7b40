#pragma once

#include <juce_graphics/juce_graphics.h>

// The program's built-in resources by number: 0 is the default preset (a 396-byte preset dump),
// 1 to 71 are PNG pictures:
//    1  About picture                 27  device setup background
//    2  product picture               28  device list panel
//    3-26  product-picture parts,     29  editor background (no alpha channel)
//          over, normal, down:        30-35  bank arrows, normal, down, over:
//          pads, switches, keybed,           left-pointing, then right-pointing
//          knobs, wheels, octave,     36  keybed divider
//          roll, transport            37-63  tabs, normal, down, over: Drum Pads, Keybed,
//                                            Knobs, Main, Mod/Pitch, Roll Mode, Sustain,
//                                            Switches, Transport
//                                     64-71  main-page buttons, normal, over: Get, Load,
//                                            Save, Send
class ResourceTable
{
public:
    static constexpr int numResources = 72;
    static constexpr int defaultPreset = 0;

    // The first byte of the block, or nullptr for a number outside 0 to 71.
    static const void* getData (int index);
    // The block's length in bytes, or 0 for a number outside 0 to 71. Every block is exactly as
    // long as its users know it to be, so a user may pass that known length instead.
    static int getSize (int index);

    // Picture 1 to 71 through the image cache, which keeps one image of each; its pixels are
    // decoded, once, when they are first drawn or read. An invalid image for any other number.
    static juce::Image getImage (int index);
};
