#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The buttons of the two view selectors as a user sees them: page, name, place in the selector
// and pictures.
struct SelectorRow
{
    int viewId;
    const char* name;
    juce::Rectangle<int> bounds;
    int normal, over, down;
};

// The tabs from the left.
inline const SelectorRow tabRows[] = {
    { 0, "Main View Selector Button",       {    0, 0, 138, 40 }, 46, 48, 47 },
    { 1, "Knob Selector Button",            {  138, 0, 132, 40 }, 43, 45, 44 },
    { 2, "Switches Selector Button",        {  270, 0, 132, 40 }, 58, 60, 59 },
    { 3, "Drum Pad Selector Button",        {  402, 0, 132, 40 }, 37, 39, 38 },
    { 4, "Roll Mode Selector Button",       {  534, 0, 132, 40 }, 52, 54, 53 },
    { 5, "Transport Selector Button",       {  666, 0, 132, 40 }, 61, 63, 62 },
    { 6, "Keybed Selector Button",          {  798, 0, 132, 40 }, 40, 42, 41 },
    { 7, "Pitch/Mod Wheel Selector Button", {  930, 0, 132, 40 }, 49, 51, 50 },
    { 8, "Sustain Selector Button",         { 1062, 0, 138, 40 }, 55, 57, 56 },
};

// The parts of the product picture from the bottom of the z-order up.
inline const SelectorRow partRows[] = {
    { 3, "Drum Pad Selector Button",  {  10, 136, 183, 183 },  4,  3,  5 },
    { 1, "Knob Selector Button",      { 459,  14, 445,  19 }, 13, 12, 14 },
    { 2, "Switches Selector Button",  { 454,  35, 454,  66 },  7,  6,  8 },
    { 6, "Keybed Selector Button",    { 208, 142, 920, 199 }, 10,  9, 11 },
    { 7, "Wheel Selector Button",     {  25,  10,  75, 100 }, 16, 15, 17 },
    { 5, "Transport Selector Button", { 244,  65, 182,  42 }, 25, 24, 26 },
    { 4, "Roll Mode Selector Button", { 338,  65,  28,  18 }, 22, 21, 23 },
    { 6, "Octave Selector Button",    { 244,  65,  59,  18 }, 19, 18, 20 },
};

// A page's number as a test name.
inline std::string pageName (int viewId)
{
    static const char* const names[] = { "Main", "Knobs", "Switches", "DrumPads", "RollMode",
                                         "Transport", "Keybed", "Wheels", "Sustain" };
    if (viewId >= 0 && viewId < 9)
        return names[viewId];

    return viewId < 0 ? "MinusOne" : "Number" + std::to_string (viewId);
}
