#pragma once

#include <juce_core/juce_core.h>

// The ZU49's own numbers, and where each kind of control lies in its presets. The application
// builds every engine from them; the default preset, the tests and the benchmarks read them here.
namespace ZU49Product
{
    inline constexpr juce::uint8 productId = 0x3f;   // product byte of every message header
    inline constexpr int numKeys = 49;
    inline constexpr juce::uint8 maxSplitPoint = (juce::uint8) (numKeys - 1);
    inline constexpr juce::uint8 maxOctave = 8;
    inline constexpr int numKnobs = 12;
    inline constexpr int numPads = 16;
    inline constexpr int numSwitches = 36;
    inline constexpr int numTransportButtons = 6;
    inline constexpr const char* presetFileWildcard = "*.zu4";

    // The data positions of a preset for any numbers of knobs, pads and switches. Data position 0
    // is the first byte after a dump's header; the kinds follow one another in this order.
    struct PresetLayout
    {
        int numKnobs, numPads, numSwitches;

        static constexpr int presetName = 0, keybed = 16, rollMode = 30, transport = 34, wheels = 46,
                             sustain = 51, knobs = 55;
        static constexpr int bytesPerTransportButton = 2, bytesPerElement = 5, midiToDinFlags = 10;

        constexpr int transportButton (int i) const { return transport + bytesPerTransportButton * i; }
        constexpr int knob (int i) const            { return knobs + bytesPerElement * i; }
        constexpr int pads() const                  { return knob (numKnobs); }
        constexpr int pad (int i) const             { return pads() + bytesPerElement * i; }
        constexpr int switches() const              { return pad (numPads); }
        constexpr int switchAt (int i) const        { return switches() + bytesPerElement * i; }
        constexpr int controlsToMidiDin() const     { return switchAt (numSwitches); }
        constexpr int dataLength() const            { return controlsToMidiDin() + midiToDinFlags; }
        // The nine header bytes and the preset number, the data, the end byte.
        constexpr int dumpSize() const              { return headerSize + dataLength() + 1; }

        static constexpr int headerSize = 10;
    };

    inline constexpr PresetLayout layout { numKnobs, numPads, numSwitches };
    inline constexpr int headerSize = PresetLayout::headerSize;
    inline constexpr int dataLength = layout.dataLength();   // 385
    inline constexpr int dumpSize = layout.dumpSize();       // 396

    static_assert (layout.transportButton (numTransportButtons) == PresetLayout::wheels);
    static_assert (dumpSize == 76 + 5 * (numKnobs + numPads + numSwitches));
}
