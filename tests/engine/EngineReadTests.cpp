#include "CaseName.h"
#include "EngineRig.h"
#include "ManufacturerId.h"
#include "RecordingControlListener.h"

#include <gtest/gtest.h>

namespace
{
    using ZU49Product::dataLength;

    juce::Array<juce::uint8> pattern (int seed)
    {
        juce::Array<juce::uint8> data;
        for (int i = 0; i < dataLength; ++i)
            data.add ((juce::uint8) ((i * 5 + seed) % 128));
        return data;
    }

    juce::MidiMessage reply (int address, int value, std::initializer_list<int> maker = { 0x00, 0x11, 0x22 },
                             int product = ZU49Product::productId)
    {
        std::vector<juce::uint8> bytes { 0xf0 };
        for (int b : maker)
            bytes.push_back ((juce::uint8) b);
        for (int b : { 0x00, product, 0x66, 0x00, 0x03, address >> 7, address & 0x7f, value, 0xf7 })
            bytes.push_back ((juce::uint8) b);
        return juce::MidiMessage (bytes.data(), (int) bytes.size(), 0.0);
    }
}

class EngineRead : public ::testing::Test
{
protected:
    EngineRig rig;
    ZUEditorEngine& engine = *rig.engine;
    SimulatedController& controller = rig.controller;

    void SetUp() override { rig.openPorts(); }

    // Runs the read to its end: true when it completed with the expected preset.
    bool finishes (const juce::Array<juce::uint8>& expected)
    {
        rig.finishRead();
        return rig.listener.failures.isEmpty() && presetData (engine) == expected;
    }

    // Runs the read to its end: true when it failed.
    bool fails()
    {
        rig.finishRead();
        return ! rig.listener.failures.isEmpty();
    }

    // Starts a read with the trace lines captured.
    std::string startRead (int number)
    {
        testing::internal::CaptureStdout();
        engine.getPresetFromHardware ((juce::uint8) number);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F (EngineRead, AnsweredReadCompletesInOneAttemptAndAnnouncesEveryParameter)
{
    controller.setPreset (7, pattern (1));
    RecordingControlListener knob;
    engine.addControlListener (&knob, knobs, (juce::uint8) 11);

    EXPECT_EQ (startRead (7), "number of gets : 0\r\nstarting get\r\n");
    EXPECT_TRUE (engine.isTimerRunning());
    rig.settle();

    EXPECT_FALSE (engine.isTimerRunning());
    EXPECT_EQ (presetData (engine), pattern (1));
    EXPECT_EQ (controller.getReadRequestCount(), dataLength);
    EXPECT_TRUE (rig.listener.failures.isEmpty());
    const int knob11 = ZU49Product::layout.knob (11);
    EXPECT_EQ (knob.heard, (Announcements { { "Mode", pattern (1)[knob11] }, { "CC", pattern (1)[knob11 + 1] },
                                            { "Min", pattern (1)[knob11 + 2] }, { "Max", pattern (1)[knob11 + 3] },
                                            { "MIDI Channel", pattern (1)[knob11 + 4] } }));
    EXPECT_TRUE (knob.onMessageThread);
    engine.removeControlListener (&knob);

    // Still listening after success: a late reply changes nothing.
    rig.ports.deliver (controller.getInputIdentifier(), reply (0, 99));
    rig.settle();
    EXPECT_EQ (presetData (engine), pattern (1));
}

TEST_F (EngineRead, CompletedReadIsAppliedInTheOrderOfTheControlTypesNotOfTheBytes)
{
    // Each control notes its kind when it starts announcing.
    struct Tagging final : Control::Listener
    {
        Tagging (std::vector<std::string>& l, std::string t) : log (l), tag (std::move (t)) {}
        void parameterChanged (juce::String, int) override
        {
            if (log.empty() || log.back() != tag)
                log.push_back (tag);
        }
        std::vector<std::string>& log;
        std::string tag;
    };

    std::vector<std::string> order;
    Tagging pad (order, "pad"), knob (order, "knob"), sw (order, "switch"), roll (order, "roll mode"),
            transportButton (order, "transport"), keys (order, "keybed");
    engine.addControlListener (&pad, pads, (juce::uint8) 0);
    engine.addControlListener (&knob, knobs, (juce::uint8) 0);
    engine.addControlListener (&sw, switches, (juce::uint8) 0);
    engine.addControlListener (&roll, rollMode);
    engine.addTransportListener (&transportButton, transport, 0);
    engine.addControlListener (&keys, keybed);
    controller.setPreset (3, pattern (10));

    startRead (3);
    rig.settle();

    EXPECT_EQ (order, (std::vector<std::string> { "keybed", "transport", "roll mode", "switch", "knob", "pad" }));
    for (auto* l : std::initializer_list<Control::Listener*> { &pad, &knob, &sw, &roll, &transportButton, &keys })
        engine.removeControlListener (l);
}

TEST_F (EngineRead, PresetNumbersZeroToTwentyFourAreRead)
{
    controller.setPreset (0, pattern (2));
    controller.setPreset (24, pattern (3));

    startRead (24);
    ASSERT_TRUE (finishes (pattern (3)));
    startRead (0);
    ASSERT_TRUE (finishes (pattern (2)));
}

TEST_F (EngineRead, PresetNumberTwentyFiveIsIgnoredWithoutTrace)
{
    EXPECT_EQ (startRead (25), "");
    EXPECT_EQ (controller.getReadRequestCount(), 0);

    // It did not start listening either: replies for a whole preset reach nobody.
    for (int a = 0; a < dataLength; ++a)
        rig.ports.deliver (controller.getInputIdentifier(), reply (a, 1));
    rig.settle();
    EXPECT_EQ (presetData (engine)[0], 0);
}

TEST_F (EngineRead, SecondReadWhileWaitingIsIgnored)
{
    controller.setBehaviour ({ [] (int) { return false; } });

    EXPECT_NE (startRead (3), "");
    EXPECT_TRUE (engine.isTimerRunning());
    EXPECT_EQ (startRead (4), "");
    EXPECT_EQ (controller.getReadRequestCount(), dataLength);
}

TEST_F (EngineRead, RepeatedRepliesCountOncePerAddress)
{
    controller.setPreset (1, pattern (4));
    SimulatedController::Behaviour b;
    b.duplicate = true;
    controller.setBehaviour (b);

    startRead (1);
    ASSERT_TRUE (finishes (pattern (4)));
    EXPECT_EQ (controller.getReadRequestCount(), dataLength);
}

// Replies that never cover every address of an attempt: the read fails after nine attempts and
// leaves the preset as it was.
struct IncompleteCase
{
    const char* what;
    std::function<SimulatedController::Behaviour()> behaviour;
};

// Test names, and the lists CTest takes them from, show the case rather than its bytes.
void PrintTo (const IncompleteCase& c, std::ostream* os) { *os << c.what; }

class EngineReadIncomplete : public EngineRead, public ::testing::WithParamInterface<IncompleteCase> {};

TEST_P (EngineReadIncomplete, FailsAfterNineAttempts)
{
    controller.setPreset (2, pattern (5));
    controller.setBehaviour (GetParam().behaviour());
    const auto before = dumpWithData ([] (int p) { return (juce::uint8) (p % 11); });
    engine.applyPresetDump (before);

    startRead (2);
    ASSERT_TRUE (fails());

    EXPECT_EQ (rig.listener.failures, juce::StringArray { "" });
    EXPECT_EQ (controller.getReadRequestCount(), 9 * dataLength);
    EXPECT_FALSE (engine.isTimerRunning());
    EXPECT_EQ (presetData (engine), presetData (*[&] { auto e = rig.makeEngine(); e->applyPresetDump (before); return e; }()));
}

INSTANTIATE_TEST_SUITE_P (Replies, EngineReadIncomplete, ::testing::Values (
    IncompleteCase { "none", [] { return SimulatedController::Behaviour { [] (int) { return false; } }; } },
    IncompleteCase { "300 of all", [] { return SimulatedController::Behaviour { [] (int a) { return a < 300; } }; } },
    IncompleteCase { "halves in turn", [] {
        // Two attempts together answer every address, neither alone.
        return SimulatedController::Behaviour { [n = 0] (int a) mutable { return ((n++ / dataLength) % 2 == 0) == (a < 200); } }; } },
    IncompleteCase { "all at address 0", [] {
        SimulatedController::Behaviour b;
        b.garble = [] (juce::Array<juce::uint8>& r) { r.set (9, 0); r.set (10, 0); };
        return b; } },
    IncompleteCase { "last one past the end", [] {
        SimulatedController::Behaviour b;
        b.garble = [] (juce::Array<juce::uint8>& r) { if (r[9] == 3 && r[10] == 0) r.set (10, 1); };
        return b; } },
    IncompleteCase { "one byte too long", [] {
        SimulatedController::Behaviour b;
        b.garble = [] (juce::Array<juce::uint8>& r) { if (r[10] == 9) r.insert (11, 0); };
        return b; } },
    IncompleteCase { "wrong command", [] {
        SimulatedController::Behaviour b;
        b.garble = [] (juce::Array<juce::uint8>& r) { if (r[10] == 9) r.set (6, 0x65); };
        return b; } }),
    [] (const auto& testCase) { return caseName (testCase.param.what); });

TEST_F (EngineRead, FailedReadStopsListeningAndTheNextReadStartsAfresh)
{
    controller.setBehaviour ({ [] (int) { return false; } });

    // The trace lines come once for the whole read, not once per attempt.
    testing::internal::CaptureStdout();
    engine.getPresetFromHardware (6);
    const bool failed = fails();
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "number of gets : 0\r\nstarting get\r\n");
    ASSERT_TRUE (failed);

    // A reply now reaches no engine: a whole preset of them changes nothing.
    for (int a = 0; a < dataLength; ++a)
        rig.ports.deliver (controller.getInputIdentifier(), reply (a, 7));
    rig.settle();
    EXPECT_EQ (presetData (engine)[0], 0);

    // The retry count went back to 0: the next read makes nine attempts of its own.
    rig.listener.failures.clear();
    EXPECT_NE (startRead (6), "");
    ASSERT_TRUE (fails());
    EXPECT_EQ (controller.getReadRequestCount(), 18 * dataLength);
}

TEST_F (EngineRead, AttemptsAfterAFailedOneStartFromAnEmptyBuffer)
{
    controller.setPreset (9, pattern (6));
    // The first attempt is answered up to address 200 only; the second in full.
    controller.setBehaviour ({ [n = 0] (int) mutable { return ++n <= 200 || n > dataLength; } });

    startRead (9);
    ASSERT_TRUE (finishes (pattern (6)));
    EXPECT_EQ (controller.getReadRequestCount(), 2 * dataLength);
    EXPECT_TRUE (rig.listener.failures.isEmpty());
}

TEST_F (EngineRead, LateRepliesCountInTheAttemptUnderWay)
{
    controller.setPreset (8, pattern (7));
    // The first attempt's replies go out only after its time-out; the second attempt's never.
    controller.setBehaviour ({ [n = 0] (int) mutable { return ++n <= dataLength; } });
    controller.holdReplies();

    startRead (8);
    rig.expireTimeout();
    EXPECT_EQ (controller.getReadRequestCount(), 2 * dataLength);
    controller.releaseReplies();
    rig.settle();

    EXPECT_FALSE (engine.isTimerRunning());
    EXPECT_EQ (presetData (engine), pattern (7));
    EXPECT_TRUE (rig.listener.failures.isEmpty());
}

TEST_F (EngineRead, RepliesFromAnyMakerAndProductAreAccepted)
{
    controller.setBehaviour ({ [] (int) { return false; } });
    startRead (0);

    // Half of them with another maker, the other half with another product.
    for (int a = 0; a < dataLength; ++a)
        rig.ports.deliver (controller.getInputIdentifier(), a % 2 == 0 ? reply (a, pattern (0)[a], { 0x00, 0x7e, 0x01 })
                                                                     : reply (a, pattern (0)[a], { 0x00, 0x11, 0x22 }, 0x22));
    rig.settle();

    EXPECT_EQ (presetData (engine), pattern (0));
    EXPECT_FALSE (engine.isTimerRunning());
}

// Another reader's replies on the cable carry values of their own for the same addresses; an
// attempt that hears two values for an address is not applied, and the next one asks again.
struct StrangerCase
{
    const char* what;
    int from, to;        // the addresses a stranger's reply comes with, in the first attempt
    bool beforeOwn;      // the stranger's reply comes just before the controller's own
};

void PrintTo (const StrangerCase& c, std::ostream* os) { *os << c.what; }

class EngineReadStranger : public EngineRead, public ::testing::WithParamInterface<StrangerCase> {};

TEST_P (EngineReadStranger, AttemptHearingTwoValuesForAnAddressIsNotApplied)
{
    controller.setPreset (3, pattern (10));
    SimulatedController::Behaviour b;
    b.shape = [c = GetParam(), n = 0] (int address, std::vector<juce::Array<juce::uint8>>& replies) mutable
    {
        if (++n <= dataLength && address >= c.from && address < c.to)
        {
            auto stranger = replies.front();
            stranger.set (11, (juce::uint8) (stranger[11] ^ 0x01));
            replies.insert (c.beforeOwn ? replies.begin() : replies.end(), stranger);
        }
    };
    controller.setBehaviour (b);
    const auto before = presetData (engine);

    startRead (3);
    rig.settle();
    EXPECT_TRUE (engine.isTimerRunning());
    EXPECT_EQ (presetData (engine), before);

    rig.expireTimeout();
    rig.settle();
    EXPECT_FALSE (engine.isTimerRunning());
    EXPECT_EQ (presetData (engine), pattern (10));
    EXPECT_TRUE (rig.listener.failures.isEmpty());
}

INSTANTIATE_TEST_SUITE_P (Replies, EngineReadStranger, ::testing::Values (
    StrangerCase { "after the own replies of a hundred addresses", 100, 200, false },
    StrangerCase { "before the own replies of a hundred addresses", 100, 200, true },
    // Its reply completes the set of addresses; the controller's own follows at once.
    StrangerCase { "before the own reply of the last address", dataLength - 1, dataLength, true }),
    [] (const auto& testCase) { return caseName (testCase.param.what); });

TEST_F (EngineRead, RepliesStillOnTheirWayWhenTheReadFailsChangeNothing)
{
    controller.setBehaviour ({ [] (int) { return false; } });
    const auto before = presetData (engine);

    startRead (4);
    for (int timeouts = 0; timeouts < 8; ++timeouts)
        rig.expireTimeout();

    // A whole set arrives from the driver's side just as the last time-out fires, before the
    // message thread has taken it in.
    for (int a = 0; a < dataLength; ++a)
        rig.ports.deliver (controller.getInputIdentifier(), reply (a, pattern (13)[a]));
    rig.clock.advance (rig.pacing.readTimeoutMs);
    engine.timerCallback();
    rig.settle();

    EXPECT_EQ (rig.listener.failures, juce::StringArray { "" });
    EXPECT_EQ (presetData (engine), before);
}

TEST_F (EngineRead, ReadOfAnotherPresetDoesNotCompleteAWaitingRead)
{
    controller.setPreset (1, pattern (11));
    controller.setPreset (2, pattern (12));
    // The first engine's first attempt is answered up to address 299 only; all else in full.
    controller.setBehaviour ({ [n = 0] (int) mutable { return ++n <= 300 || n > dataLength; } });
    auto second = rig.makeEngine();

    startRead (1);
    rig.settle();
    testing::internal::CaptureStdout();
    second->getPresetFromHardware (2);   // while the first engine waits for its last 85 replies
    testing::internal::GetCapturedStdout();
    rig.settle();

    EXPECT_EQ (presetData (*second), pattern (12));
    EXPECT_TRUE (engine.isTimerRunning());
    rig.expireTimeout();
    rig.settle();
    EXPECT_EQ (presetData (engine), pattern (11));
    EXPECT_TRUE (rig.listener.failures.isEmpty());
}

TEST_F (EngineRead, ReadWithoutPortsFailsAfterItsAttempts)
{
    EngineRig bare;

    testing::internal::CaptureStdout();
    bare.engine->getPresetFromHardware (1);
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "number of gets : 0\r\nstarting get\r\n");

    for (int timeouts = 0; timeouts < 8; ++timeouts)
        bare.expireTimeout();
    EXPECT_TRUE (bare.listener.failures.isEmpty());
    bare.expireTimeout();

    EXPECT_EQ (bare.listener.failures, juce::StringArray { "" });
    EXPECT_FALSE (bare.engine->isTimerRunning());
    EXPECT_EQ (bare.controller.getReadRequestCount(), 0);
}

TEST_F (EngineRead, ListenerThatLeftIsNotTold)
{
    controller.setBehaviour ({ [] (int) { return false; } });
    RecordingEngineListener leaving;
    engine.addListener (&leaving);
    engine.addListener (&leaving);

    startRead (0);
    engine.removeListener (&leaving);
    ASSERT_TRUE (fails());

    EXPECT_TRUE (leaving.failures.isEmpty());
    EXPECT_EQ (rig.listener.failures.size(), 1);
}

TEST_F (EngineRead, TwoEnginesBothHearTheReplies)
{
    controller.setPreset (4, pattern (8));
    auto second = rig.makeEngine();

    startRead (4);
    testing::internal::CaptureStdout();
    second->getPresetFromHardware (4);   // while the first engine's replies still arrive
    testing::internal::GetCapturedStdout();
    rig.settle();

    EXPECT_EQ (presetData (engine), pattern (8));
    EXPECT_EQ (presetData (*second), pattern (8));
}

TEST_F (EngineRead, EngineReleasedWhileRepliesKeepArriving)
{
    controller.setPreset (5, pattern (9));
    SimulatedController::Behaviour b;
    b.duplicate = true;
    b.gapMs = 1;
    controller.setBehaviour (b);

    startRead (5);
    EXPECT_TRUE (runPostedMessages());   // the first replies are taken in
    rig.engine = nullptr;   // the last reference: the engine goes while the driver thread delivers

    // The remaining replies reach the manager with nobody to take them.
    rig.settle();
}
