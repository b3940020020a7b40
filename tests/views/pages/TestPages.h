/*
 * Builds a settings page from its name and lists, in one table, what the pages' controls show for
 * the default preset and which preset byte lies behind them. A test can pass a row's page to the
 * builder, look up the widget by its names, and compare the text and the byte. Positions are
 * computed from the product's layout and so follow it when it changes, while the texts and byte
 * values are written out by hand.
 */
#pragma once

#include "pages/KeybedControlView.h"
#include "pages/RollModeBank.h"
#include "pages/SustainBank.h"
#include "pages/TransportBank.h"
#include "pages/WheelBank.h"
#include "ZU49Product.h"

#include <memory>
#include <ostream>

// The settings pages of the roll mode, transport, wheels, sustain and keybed by the names the
// tests give them.
namespace TestPages
{
    // Where the bytes of these pages' controls lie in the ZU49's preset data.
    struct Position : ZU49Product::PresetLayout
    {
        // Worked out at compile time. The table adds an offset to reach a switch: 0 for the
        // transport, 1 to 3 for the keybed and its lower and upper parts, 4 for the pitch wheel, 5
        // for the mod wheel and 6 for sustain.
        static constexpr int midiToDin = ZU49Product::layout.controlsToMidiDin();
    };

    // The name must match exactly, case included; any other gives null, so check the result before
    // using it. The caller becomes the sole owner of the new page and has to add it to a parent
    // and size it.
    inline std::unique_ptr<juce::Component> build (const juce::String& page, const ZUEditorEngine::Ptr& engine)
    {
        if (page == "Roll Mode")  return std::make_unique<RollModeBank> (engine);
        if (page == "Transport")  return std::make_unique<TransportBank> (engine);
        if (page == "Wheels")     return std::make_unique<WheelBank> (engine);
        if (page == "Sustain")    return std::make_unique<SustainBank> (engine);
        if (page == "Keybed")     return std::make_unique<KeybedControlView> (engine);
        return nullptr;
    }

    // What a widget shows for the default preset, and the preset's byte behind it.
    struct DefaultValue
    {
        // Page, panel and widget name are needed together to tell the rows apart: Keybed has an
        // Octave in three panels, and Transport has a Function in six.
        const char* page;
        const char* panel;
        const char* widget;
        const char* shown;
        int position;
        // The raw byte is often not the number on show. MIDI channel 1 is stored as 0, a Gate of
        // 50 as 49 and a Transpose of 0 as 12, while Split Mode shows Off for a 1.
        int byte;
    };

    // Being inline, the table is one object for all sources that include this header. Rows are
    // grouped by panel, not sorted by position: the mod wheel's begin at wheels + 1, yet come
    // before the pitch wheel's channel at wheels.
    inline const DefaultValue defaultValues[] = {
        { "Roll Mode", "Roll Mode", "Function", "Toggle",  Position::rollMode,     0 },
        { "Roll Mode", "Roll Mode", "Time Div", "1/4",     Position::rollMode + 1, 0 },
        { "Roll Mode", "Roll Mode", "Gate",     "50",      Position::rollMode + 2, 49 },
        { "Roll Mode", "Roll Mode", "Swing",    "50",      Position::rollMode + 3, 0 },

        { "Transport", "Rewind",       "Function", "Momentary", Position::transport,      0 },
        { "Transport", "Rewind",       "CC",       "116",       Position::transport + 1,  116 },
        { "Transport", "Fast Forward", "Function", "Momentary", Position::transport + 2,  0 },
        { "Transport", "Fast Forward", "CC",       "117",       Position::transport + 3,  117 },
        { "Transport", "Stop",         "Function", "Momentary", Position::transport + 4,  0 },
        { "Transport", "Stop",         "CC",       "118",       Position::transport + 5,  118 },
        { "Transport", "Play",         "Function", "Momentary", Position::transport + 6,  0 },
        { "Transport", "Play",         "CC",       "119",       Position::transport + 7,  119 },
        { "Transport", "Loop",         "Function", "Momentary", Position::transport + 8,  0 },
        { "Transport", "Loop",         "CC",       "115",       Position::transport + 9,  115 },
        { "Transport", "Record",       "Function", "Momentary", Position::transport + 10, 0 },
        { "Transport", "Record",       "CC",       "114",       Position::transport + 11, 114 },
        { "Transport", "",             "Transport Midi To DIN", "ON", Position::midiToDin, 1 },

        { "Wheels", "Mod Wheel",   "MIDI Channel",            "1",   Position::wheels + 1,    0 },
        { "Wheels", "Mod Wheel",   "CC",                      "1",   Position::wheels + 2,    1 },
        { "Wheels", "Mod Wheel",   "Min",                     "0",   Position::wheels + 3,    0 },
        { "Wheels", "Mod Wheel",   "Max",                     "127", Position::wheels + 4,    127 },
        { "Wheels", "Mod Wheel",   "Mod Wheel Midi To DIN",   "ON",  Position::midiToDin + 5, 1 },
        { "Wheels", "Pitch Wheel", "MIDI Channel",            "1",   Position::wheels,        0 },
        { "Wheels", "Pitch Wheel", "Pitch Wheel Midi To DIN", "ON",  Position::midiToDin + 4, 1 },

        { "Sustain", "Sustain Pedal", "MIDI Channel", "1",   Position::sustain + 3, 0 },
        { "Sustain", "Sustain Pedal", "CC",           "64",  Position::sustain,     64 },
        { "Sustain", "Sustain Pedal", "Pressed",      "127", Position::sustain + 1, 127 },
        { "Sustain", "Sustain Pedal", "Released",     "0",   Position::sustain + 2, 0 },
        { "Sustain", "",              "Sustain Midi To DIN", "ON", Position::midiToDin + 6, 1 },

        { "Keybed", "Split Keyboard", "Split Mode",               "Off", Position::keybed + 4,    1 },
        { "Keybed", "Split Keyboard", "Split Point",              "1",   Position::keybed + 5,    0 },
        { "Keybed", "Keybed",         "MIDI Channel",             "1",   Position::keybed + 2,    0 },
        { "Keybed", "Keybed",         "Transpose",                "0",   Position::keybed,        12 },
        { "Keybed", "Keybed",         "Octave",                   "3",   Position::keybed + 1,    3 },
        { "Keybed", "Keybed",         "Curve",                    "5",   Position::keybed + 3,    4 },
        { "Keybed", "Keybed",         "Keybed Midi To DIN",       "ON",  Position::midiToDin + 1, 1 },
        { "Keybed", "Lower Keybed",   "MIDI Channel",             "1",   Position::keybed + 8,    0 },
        { "Keybed", "Lower Keybed",   "Transpose",                "0",   Position::keybed + 6,    12 },
        { "Keybed", "Lower Keybed",   "Octave",                   "3",   Position::keybed + 7,    3 },
        { "Keybed", "Lower Keybed",   "Curve",                    "5",   Position::keybed + 9,    4 },
        { "Keybed", "Lower Keybed",   "Lower Keybed Midi To DIN", "ON",  Position::midiToDin + 2, 1 },
        { "Keybed", "Upper Keybed",   "MIDI Channel",             "1",   Position::keybed + 12,   0 },
        { "Keybed", "Upper Keybed",   "Transpose",                "0",   Position::keybed + 10,   12 },
        { "Keybed", "Upper Keybed",   "Octave",                   "3",   Position::keybed + 11,   3 },
        { "Keybed", "Upper Keybed",   "Curve",                    "5",   Position::keybed + 13,   4 },
        { "Keybed", "Upper Keybed",   "Upper Keybed Midi To DIN", "ON",  Position::midiToDin + 3, 1 },
    };

    // GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
    // DefaultValue; otherwise a row used as a test parameter is printed as raw bytes. The names
    // are streamed as C strings and must not be null.
    inline void PrintTo (const DefaultValue& row, std::ostream* os) { *os << row.page << " / " << row.panel << " / " << row.widget; }
}
