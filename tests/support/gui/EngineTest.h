#pragma once

#include "DefaultPresetDump.h"
#include "EngineRig.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Data positions of the bytes the tests look at, in the ZU49's presets.
namespace DataPosition
{
    using Layout = ZU49Product::PresetLayout;
    constexpr auto layout = ZU49Product::layout;

    constexpr int keybed = Layout::keybed, rollMode = Layout::rollMode, transport = Layout::transport,
                  wheels = Layout::wheels, sustain = Layout::sustain;
    constexpr int knob0 = layout.knob (0), pad0 = layout.pad (0), switch0 = layout.switchAt (0),
                  midiToDin = layout.controlsToMidiDin();
    constexpr int knob (int i) { return layout.knob (i); }
    constexpr int pad (int i)  { return layout.pad (i); }
}

// An engine for the ZU49 with the default preset applied, on the engine rig.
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

    EngineRig rig;
    MidiManager& manager = rig.manager;
    ZUEditorEngine::Ptr& engine = rig.engine;
};
