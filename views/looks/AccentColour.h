#pragma once

#include <juce_graphics/juce_graphics.h>

// The program's accent colour: pop-up menus, number boxes, drop-down lists, the MIDI-to-DIN
// switches and the ground of the preset-slot dialogs.
inline const juce::Colour accentColour { 0xff117fc6 };
