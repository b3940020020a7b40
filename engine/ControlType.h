#pragma once

// The engine's key for each kind of control. The values are fixed: views pass them as plain ints.
// In the preset data the kinds are laid out in the order 0, 1, 3, 2, 4, 5, 7, 8, 6, 9.
enum ControlType
{
    presetName        = 0,
    keybed            = 1,
    transport         = 2,
    rollMode          = 3,
    wheels            = 4,
    sustain           = 5,
    switches          = 6,
    knobs             = 7,
    pads              = 8,
    controlsToMidiDin = 9
};
