// The default preset checked byte by byte: its header and end byte directly, its data by
// applying it to an engine and hearing every parameter of every control.

#include "DefaultPreset.h"
#include "ManufacturerId.h"
#include "ResourceTable.h"
#include "ZU49Engine.h"
#include "ZUEditorEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
    // Keeps the last value heard under each name, and counts the calls apart from that. The map
    // alone would hide a parameter announced twice, since the second call overwrites the first;
    // comparing calls with the number of names shows it.
    struct Heard : Control::Listener
    {
        void parameterChanged (juce::String name, int value) override
        {
            values[name] = value;
            ++calls;
        }

        std::map<juce::String, int> values;
        int calls = 0;
    };

    using Expected = std::map<juce::String, int>;

    // The values of the default preset, by control and parameter name, aliases included.
    std::vector<Expected> expectedValues (int type)
    {
        switch (type)
        {
            case presetName:
            {
                // The characters are stored as their codes, because listeners hear integers: '0'
                // is 48 and 'K' is 75.
                Expected name;
                for (int n = 1; n <= 15; ++n)
                    name["Preset Name " + juce::String (n)] = '0';
                name["Preset Name 16"] = 'K';
                return { name };
            }

            case keybed:
                return { { { "Keybed Transpose", 12 }, { "Keybed Octave", 3 }, { "Keybed MIDI Channel", 0 },
                           { "Keybed Curve", 4 }, { "Split Mode", 1 }, { "Split Point", 0 },
                           { "Lower Keybed Transpose", 12 }, { "Lower Keybed Octave", 3 },
                           { "Lower Keybed MIDI Channel", 0 }, { "Lower Keybed Curve", 4 },
                           { "Upper Keybed Transpose", 12 }, { "Upper Keybed Octave", 3 },
                           { "Upper Keybed MIDI Channel", 0 }, { "Upper Keybed Curve", 4 } } };

            case rollMode:
                return { { { "Function", 0 }, { "Time Div", 0 }, { "Gate", 49 }, { "Swing", 0 } } };

            case transport:
            {
                std::vector<Expected> buttons;
                // The order is that of the instances, not of the numbers: instance 0 has CC 116,
                // instance 4 has 115 and instance 5 has 114.
                for (int cc : { 116, 117, 118, 119, 115, 114 })
                    buttons.push_back ({ { "Function", 0 }, { "CC", cc } });
                return buttons;
            }

            case wheels:
                return { { { "Pitch Wheel MIDI Channel", 0 }, { "Mod Wheel MIDI Channel", 0 },
                           { "Mod Wheel CC", 1 }, { "Mod Wheel Min", 0 }, { "Mod Wheel Max", 127 } } };

            case sustain:
                return { { { "CC", 64 }, { "Pressed", 127 }, { "Released", 0 }, { "MIDI Channel", 0 } } };

            case knobs:
            {
                std::vector<Expected> all;
                // Knob i has CC 20 + i, so the first has 20 and the twelfth 31.
                for (int i = 0; i < 12; ++i)
                    all.push_back ({ { "Mode", 0 }, { "CC", 20 + i }, { "Min", 0 }, { "Max", 127 }, { "MIDI Channel", 0 } });
                return all;
            }

            case pads:
            {
                std::vector<Expected> all;
                // Listed by instance, in fours whose numbers fall from one group to the next:
                // instances 0 to 3 have 48 to 51, instances 12 to 15 have 36 to 39. The same
                // number is expected under Note, CC and Program.
                for (int note : { 48, 49, 50, 51, 44, 45, 46, 47, 40, 41, 42, 43, 36, 37, 38, 39 })
                    all.push_back ({ { "Mode", 0 }, { "Note", note }, { "CC", note }, { "Program", note },
                                     { "Fixed", 0 }, { "Toggle On", 0 }, { "Pressed", 0 }, { "Bank LSB", 0 },
                                     { "Curve", 0 }, { "Toggle Off", 0 }, { "Released", 0 }, { "Bank MSB", 0 },
                                     { "MIDI Channel", 0 } });
                return all;
            }

            case switches:
            {
                std::vector<Expected> all;
                // Each row starts 16 above the one before but holds only 12 switches, so the
                // numbers jump between rows: instance 11 has CC 59, instance 12 has 64 and
                // instance 35 has 91.
                for (int row : { 48, 64, 80 })
                    for (int cc = row; cc < row + 12; ++cc)
                        all.push_back ({ { "Mode", 0 }, { "CC", cc }, { "Program", cc },
                                         { "Toggle On", 127 }, { "Pressed", 127 }, { "Bank LSB", 127 },
                                         { "Toggle Off", 0 }, { "Released", 0 }, { "Bank MSB", 0 },
                                         { "MIDI Channel", 0 } });
                return all;
            }

            case controlsToMidiDin:
            {
                Expected flags;
                for (auto* name : { "Transport Midi To DIN", "Keybed Midi To DIN", "Lower Keybed Midi To DIN",
                                    "Upper Keybed Midi To DIN", "Pitch Wheel Midi To DIN", "Mod Wheel Midi To DIN",
                                    "Sustain Midi To DIN", "Knobs Midi To DIN", "Pads Midi To DIN", "Switches Midi To DIN" })
                    flags[name] = 1;
                return { flags };
            }

            default:
                // An unknown type gives no instances, which the size check in the test then
                // reports.
                return {};
        }
    }

    juce::Array<juce::uint8> resourceBytes()
    {
        const auto* data = static_cast<const juce::uint8*> (ResourceTable::getData (ResourceTable::defaultPreset));
        return juce::Array<juce::uint8> (data, ResourceTable::getSize (ResourceTable::defaultPreset));
    }

    class DefaultPresetTest : public ::testing::Test
    {
    protected:
        // Must stay above engine: members are built in order of declaration and destroyed in
        // reverse, so the manager exists before the engine made from it and outlives it.
        MidiManager midi;
        ZUEditorEngine::Ptr engine = makeZU49Engine (midi);
    };
}

TEST (DefaultPreset, IsResourceZeroWithItsHeaderAndEndByte)
{
    // 396 is 10 header bytes, 385 data bytes and the end byte at index 395. The size is asserted
    // first because the fixed indices below depend on it.
    ASSERT_EQ (ResourceTable::getSize (0), 396);
    ASSERT_EQ (ResourceTable::getData (0), DefaultPreset::getData());

    const auto bytes = resourceBytes();
    const juce::uint8 header[] = { 0xf0, manufacturerId[0], manufacturerId[1], manufacturerId[2],
                                   0x00, 0x3f, 0x63, 0x02, 0x7f, 0x14 };

    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (bytes[i], header[i]) << "header byte " << i;

    EXPECT_EQ (bytes[395], 0xf7);

    // Between the start byte 0xf0 and the end byte 0xf7 MIDI allows only 7-bit data; a byte above
    // 127 would be read as a status byte.
    for (int i = 10; i < 395; ++i)
        EXPECT_LE (bytes[i], 127) << "data byte " << i;
}

TEST_F (DefaultPresetTest, AppliedToTheEngineEveryControlAnnouncesItsValues)
{
    const int counts[] = { 1, 1, 6, 1, 1, 1, 36, 12, 16, 1 };   // by control type
    // A map keeps its elements in place while others are added, so the addresses handed to the
    // engine stay valid as the loop fills it.
    std::map<std::pair<int, int>, Heard> heard;

    for (int type = 0; type < 10; ++type)
        for (int i = 0; i < counts[type]; ++i)
            engine->addControlListener (&heard[{ type, i }], type, (juce::uint8) i);

    // The listeners are in place by now; announcements made during the load would otherwise be
    // missed.
    engine->loadPresetData (resourceBytes());

    for (int type = 0; type < 10; ++type)
    {
        const auto expected = expectedValues (type);
        // Guards the indexing of expected below, and ties the order of counts to the control
        // types.
        ASSERT_EQ ((int) expected.size(), counts[type]);

        for (int i = 0; i < counts[type]; ++i)
        {
            const auto& got = heard[{ type, i }];
            // Comparing whole maps catches a missing or an extra name as well as a wrong value.
            EXPECT_EQ (got.values, expected[(size_t) i]) << "control type " << type << ", instance " << i;
            EXPECT_EQ (got.calls, (int) expected[(size_t) i].size()) << "control type " << type << ", instance " << i;
        }
    }

    // heard is destroyed when the test body ends, before the fixture's engine, so the engine must
    // let go of its listeners first.
    for (auto& entry : heard)
        engine->removeControlListener (&entry.second);
}

TEST_F (DefaultPresetTest, EngineHoldsEveryDataByte)
{
    const auto bytes = resourceBytes();
    engine->loadPresetData (bytes);
    const auto dump = engine->createPresetDump (0);

    ASSERT_EQ (dump.size(), 396);

    // Compares the data only, indices 10 to 394.
    for (int i = 10; i < 395; ++i)
        EXPECT_EQ (dump[i], bytes[i]) << "data byte " << i;
}
