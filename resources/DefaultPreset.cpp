#include "DefaultPreset.h"
#include "ManufacturerId.h"

#include <array>

namespace
{
    using ZU49Product::numKnobs;
    using ZU49Product::numPads;
    using ZU49Product::numSwitches;
    using Layout = ZU49Product::PresetLayout;
    static_assert (DefaultPreset::size == 76 + 5 * (numKnobs + numPads + numSwitches));

    using Bytes = std::array<juce::uint8, DefaultPreset::size>;

    // Appends bytes one after the other, so that the table below reads in preset order.
    struct DumpWriter
    {
        Bytes bytes {};
        int position = 0;

        constexpr void add (int value)       { bytes[(size_t) position++] = (juce::uint8) value; }

        // Marks where a control's bytes start; a table that went astray does not compile.
        constexpr void at (int dataPosition) const
        {
            if (position != ZU49Product::headerSize + dataPosition)
                throw "the default preset's bytes are out of place";
        }

        constexpr void keybedZone (int transpose, int octave, int midiChannel, int curve)
        {
            add (transpose); add (octave); add (midiChannel); add (curve);
        }
    };

    constexpr Bytes buildDefaultPreset()
    {
        DumpWriter w;

        // Header. The command (0x63), its parameters (0x02 0x7f) and the preset number (0x14)
        // are not those of the dumps the engine writes; applying a dump ignores them.
        w.add (0xf0);
        w.add (manufacturerId[0]); w.add (manufacturerId[1]); w.add (manufacturerId[2]);
        w.add (0x00);
        w.add (ZU49Product::productId);
        w.add (0x63); w.add (0x02); w.add (0x7f);
        w.add (0x14);

        // Preset name "000000000000000K"
        w.at (Layout::presetName);
        for (int i = 0; i < 15; ++i)
            w.add ('0');
        w.add ('K');

        // Keybed: whole keybed, split mode and point, lower zone, upper zone.
        // Transpose 12 is no transposition; split mode 1 is not split.
        w.at (Layout::keybed);
        w.keybedZone (12, 3, 0, 4);                     // Transpose, Octave, MIDI Channel, Curve
        w.add (1);                                      // Split Mode
        w.add (0);                                      // Split Point
        w.keybedZone (12, 3, 0, 4);                     // Lower Keybed ...
        w.keybedZone (12, 3, 0, 4);                     // Upper Keybed ...

        // Roll mode: Function, Time Div, Gate, Swing
        w.at (Layout::rollMode);
        w.add (0); w.add (0); w.add (49); w.add (0);

        // Transport: Rewind, Fast Forward, Stop, Play, Loop, Record; each Function, CC
        w.at (Layout::transport);
        for (int cc : { 116, 117, 118, 119, 115, 114 })
        {
            w.add (0); w.add (cc);
        }

        // Wheels: Pitch Wheel MIDI Channel, Mod Wheel MIDI Channel, Mod Wheel CC, Min, Max
        w.at (Layout::wheels);
        w.add (0); w.add (0); w.add (1); w.add (0); w.add (127);

        // Sustain: CC, Pressed, Released, MIDI Channel
        w.at (Layout::sustain);
        w.add (64); w.add (127); w.add (0); w.add (0);

        // Knobs 1 to 12: Mode, CC 20 to 31, Min, Max, MIDI Channel
        w.at (Layout::knobs);
        for (int i = 0; i < numKnobs; ++i)
        {
            w.add (0); w.add (20 + i); w.add (0); w.add (127); w.add (0);
        }

        // Pads 1 to 16, four rows of four: Mode, Note, byte 2, byte 3, MIDI Channel.
        // The top row plays 48 to 51, the bottom row 36 to 39.
        w.at (ZU49Product::layout.pads());
        for (int i = 0; i < numPads; ++i)
        {
            w.add (0); w.add (48 - 4 * (i / 4) + i % 4); w.add (0); w.add (0); w.add (0);
        }

        // Switches 1 to 36, three rows of twelve: Mode, CC, Toggle On, byte 3, MIDI Channel.
        // The rows send CC 48 to 59, 64 to 75 and 80 to 91.
        w.at (ZU49Product::layout.switches());
        for (int i = 0; i < numSwitches; ++i)
        {
            w.add (0); w.add (48 + 16 * (i / 12) + i % 12); w.add (127); w.add (0); w.add (0);
        }

        // Every group of controls also goes to the DIN MIDI output.
        w.at (ZU49Product::layout.controlsToMidiDin());
        for (int i = 0; i < Layout::midiToDinFlags; ++i)
            w.add (1);

        w.at (ZU49Product::dataLength);
        w.add (0xf7);
        return w.bytes;
    }

    constexpr Bytes defaultPreset = buildDefaultPreset();
}

const juce::uint8* DefaultPreset::getData() noexcept
{
    return defaultPreset.data();
}
