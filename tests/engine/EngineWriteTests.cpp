/*
 * Exercises preset writes, sync mode and parameter access on an engine wired to a simulated
 * controller. Tests put known data into the engine through a dump or single parameters, then
 * compare its preset bytes, the controller's slots and the recorded failures. Ports start closed,
 * and each test that sends opens the ones it needs first, so refusal can be tested with the same
 * fixture. The parameter tests stay inside the engine and open none.
 */
#include "CaseName.h"
#include "EngineRig.h"

#include <gtest/gtest.h>

class EngineWrite : public ::testing::Test
{
protected:
    // Must stay the first member: the two references below bind to parts of it, and members are
    // initialised in order of declaration.
    EngineRig rig;
    ZUEditorEngine& engine = *rig.engine;
    SimulatedController& controller = rig.controller;
};

TEST_F (EngineWrite, WritesThePresetIntoTheSlot)
{
    rig.openPorts();
    const auto dump = dumpWithData ([] (int p) { return (juce::uint8) ((p * 3) % 128); });
    engine.applyPresetDump (dump);

    EXPECT_TRUE (engine.sendPresetToHardware (23));

    // One write message goes out per data byte, so the count equals the preset's length.
    EXPECT_EQ (controller.getWriteCount(), ZU49Product::dataLength);
    EXPECT_EQ (controller.getPreset (23), presetData (engine));
    EXPECT_TRUE (controller.getRejectedMessages().isEmpty());
    EXPECT_TRUE (rig.listener.failures.isEmpty());
}

// Without both ports nothing is sent and the listeners hear of it.
struct PortCase { const char* what; bool input; bool output; };
// GoogleTest finds this by argument-dependent lookup, so it has to stay in PortCase's namespace.
void PrintTo (const PortCase& c, std::ostream* os) { *os << c.what; }

class EngineWithoutPorts : public EngineWrite, public ::testing::WithParamInterface<PortCase> {};

TEST_P (EngineWithoutPorts, WriteAndSyncAreRefused)
{
    rig.openPorts (GetParam().input, GetParam().output);

    EXPECT_FALSE (engine.sendPresetToHardware (0));
    engine.sendSyncMode (true);
    engine.sendSyncMode (false);

    // One entry per refused call: the write, sync on and sync off. The sync calls are checked
    // through the listener alone.
    EXPECT_EQ (rig.listener.failures, (juce::StringArray { "", "", "" }));
    EXPECT_EQ (controller.getWriteCount(), 0);
    EXPECT_TRUE (controller.getSyncMessages().isEmpty());
}

// Test names may not contain spaces, so the descriptions pass through a name generator.
INSTANTIATE_TEST_SUITE_P (Ports, EngineWithoutPorts, ::testing::Values (
    PortCase { "none", false, false },
    PortCase { "input only", true, false },
    PortCase { "output only", false, true }),
    [] (const auto& testCase) { return caseName (testCase.param.what); });

TEST_F (EngineWrite, SyncModeReachesTheController)
{
    rig.openPorts();

    engine.sendSyncMode (true);
    engine.sendSyncMode (false);

    EXPECT_EQ (controller.getSyncMessages(), (juce::Array<bool> { true, false }));
    EXPECT_TRUE (rig.listener.failures.isEmpty());
}

TEST_F (EngineWrite, WriteThenReadGivesThePresetBack)
{
    rig.openPorts();
    // Even positions carry p % 128 and odd ones 1, so position 130 holds 2 and position 131 holds
    // 1.
    engine.applyPresetDump (dumpWithData ([] (int p) { return (juce::uint8) (p % 2 == 0 ? p % 128 : 1); }));
    ASSERT_TRUE (engine.sendPresetToHardware (12));
    const auto written = presetData (engine);

    // A fresh engine does the reading, so a match can only come from what the controller stored,
    // not from data left in the writer.
    auto reader = rig.makeEngine();
    testing::internal::CaptureStdout();
    reader->getPresetFromHardware (12);
    testing::internal::GetCapturedStdout();
    rig.settle();

    EXPECT_EQ (presetData (*reader), written);
}

//==============================================================================
// Parameter access by type, index and name.
class EngineParameters : public EngineWrite {};

TEST_F (EngineParameters, ReachesTheControlOfTypeAndIndex)
{
    // Indices 11, 15 and 5 are the last of their types; the next test shows that one higher is
    // refused.
    engine.setControlParameter (knobs, 11, "CC", 64, false);
    engine.setControlParameter (pads, 15, "Note", 36, false);
    engine.setTransportParameter (transport, 5, "CC", 100, false);
    engine.setParameter (keybed, "Split Point", 48, false);
    engine.setParameter (wheels, "Pitch Wheel MIDI Channel", 16, false);

    const auto data = presetData (engine);
    constexpr auto layout = ZU49Product::layout;
    // The layout gives the offset of a control's first byte, and the parameter's place within the
    // control is added: CC is byte 1 of a knob, after Mode.
    EXPECT_EQ (data[layout.knob (11) + 1], 64);
    EXPECT_EQ (data[layout.pad (15) + 1], 36);
    EXPECT_EQ (data[layout.transportButton (5) + 1], 100);
    EXPECT_EQ (data[layout.keybed + 5], 48);
    EXPECT_EQ (data[layout.wheels], 16);
}

TEST_F (EngineParameters, OutOfRangeTypesAndIndicesReachNothing)
{
    RecordingEngineListener unused;
    struct Quiet final : Control::Listener
    {
        void parameterChanged (juce::String, int) override { ++calls; }
        int calls = 0;
    } listener;

    engine.setControlParameter (knobs, 12, "CC", 64, true);
    engine.setControlParameter (10, 0, "CC", 64, true);
    engine.setTransportParameter (transport, 6, "CC", 1, true);
    engine.setTransportParameter (transport, -1, "CC", 1, true);
    engine.setTransportParameter (knobs, 0, "CC", 1, true);   // only the transport type is served
    engine.setParameter (-1, "CC", 1, true);
    // An untouched engine serves as the reference, so a stray write to any byte of the preset
    // would show.
    EXPECT_EQ (presetData (engine), presetData (*rig.makeEngine()));

    engine.addControlListener (&listener, pads, (juce::uint8) 16);
    engine.addControlListener (&listener, 10);
    engine.addTransportListener (&listener, knobs, 0);
    engine.addTransportListener (&listener, transport, 6);
    // Applying a dump announces parameters to attached listeners, so zero calls prove that none of
    // the four registrations took hold.
    engine.applyPresetDump (dumpWithData ([] (int) { return (juce::uint8) 1; }));
    EXPECT_EQ (listener.calls, 0);

    // An unknown type yields 0 for both limits.
    EXPECT_EQ (engine.getParameterMaximum (10, "CC"), 0);
    EXPECT_EQ (engine.getParameterMinimum (10, "CC"), 0);
}

TEST_F (EngineParameters, LimitsComeFromTheFirstControlOfTheType)
{
    // No index is passed, so one answer stands for all controls of a type.
    EXPECT_EQ (engine.getParameterMaximum (keybed, "Split Point"), 48);
    EXPECT_EQ (engine.getParameterMaximum (keybed, "Keybed Octave"), 8);
    EXPECT_EQ (engine.getParameterMaximum (wheels, "Mod Wheel MIDI Channel"), 16);
    EXPECT_EQ (engine.getParameterMaximum (pads, "Curve"), 7);
    EXPECT_EQ (engine.getParameterMaximum (transport, "MIDI Channel"), 0);
    EXPECT_EQ (engine.getParameterMinimum (sustain, "CC"), 0);
}

TEST_F (EngineParameters, ListenerIsDetachedFromEveryControl)
{
    struct Counting final : Control::Listener
    {
        void parameterChanged (juce::String, int) override { ++calls; }
        int calls = 0;
    } listener;

    engine.addControlListener (&listener, keybed);
    engine.addControlListener (&listener, switches, (juce::uint8) 35);
    engine.addTransportListener (&listener, transport, 2);
    engine.applyPresetDump (dumpWithData ([] (int) { return (juce::uint8) 0; }));
    // One call per parameter of the three controls, 26 in all.
    EXPECT_EQ (listener.calls, 14 + 10 + 2);

    // A single removal, without type or index, has to detach all three registrations; the count
    // then stays at 26 through a second dump. The listener is local and dies before the fixture's
    // engine, so it must not stay attached.
    engine.removeControlListener (&listener);
    engine.applyPresetDump (dumpWithData ([] (int) { return (juce::uint8) 0; }));
    EXPECT_EQ (listener.calls, 14 + 10 + 2);
}

TEST_F (EngineParameters, WildcardIsTheOneGiven)
{
    // The expected text is the one that makeEngine passes to the constructor.
    EXPECT_EQ (engine.getPresetFileWildcard(), "*.zu4");
}
