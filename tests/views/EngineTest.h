#pragma once

#include "MidiManager.h"
#include "ZUEditorEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The built-in default preset, 396 bytes, as the application applies it to every new window.
juce::Array<juce::uint8> defaultPresetDump();

// Data positions of the bytes the tests look at.
namespace DataPosition
{
    constexpr int keybed = 16, rollMode = 30, transport = 34, wheels = 46, sustain = 51;
    constexpr int knob0 = 55, pad0 = 115, switch0 = 195, midiToDin = 375;
    constexpr int knob (int i) { return knob0 + 5 * i; }
    constexpr int pad (int i)  { return pad0 + 5 * i; }
}

// An engine for the ZU49 with the default preset applied.
class EngineTest
{
public:
    EngineTest();
    virtual ~EngineTest();

    juce::uint8 storedByte (int dataPosition);
    // Applies the default preset with one data byte changed.
    void applyDefaultWith (int dataPosition, juce::uint8 value);
    // Until the messages posted so far have been handled (drop-down lists report through them).
    void pumpMessages();

    MidiManager manager;
    ZUEditorEngine::Ptr engine;
};
