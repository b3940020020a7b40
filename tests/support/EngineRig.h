#pragma once

#include "MessageLoop.h"
#include "MidiManager.h"
#include "PresetData.h"
#include "SimulatedController.h"
#include "VirtualClock.h"
#include "ZU49Engine.h"
#include "ZUEditorEngine.h"

#include <gtest/gtest.h>

struct RecordingEngineListener final : ZUEditorEngine::Listener
{
    void midiCommunicationFailed (const juce::String& message) override { failures.add (message); }
    void presetFileError (const juce::String& fileName) override { fileErrors.add (fileName); }

    juce::StringArray failures, fileErrors;
};

// A dump of the right size whose data bytes follow a pattern of the test's.
inline juce::Array<juce::uint8> dumpWithData (std::function<juce::uint8 (int position)> byteAt)
{
    juce::Array<juce::uint8> dump { 0xf0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09 };
    for (int i = 0; i < ZU49Product::dataLength; ++i)
        dump.add (byteAt (i));
    dump.add (0xf7);
    return dump;
}

// The shortest time between two messages sent one after the other, from the first to the last;
// a large number when there are fewer than two.
inline double shortestGap (const std::vector<VirtualMidiPortSet::SentMessage>& sent)
{
    double shortest = 1.0e9;

    for (size_t i = 1; i < sent.size(); ++i)
        shortest = juce::jmin (shortest, sent[i].time - sent[i - 1].time);

    return shortest;
}

// An editor's engine wired to a simulated controller through virtual MIDI devices. The engine
// keeps the protocol's pauses and time-out on the rig's virtual clock, unless the rig runs in
// real time. Members go in reverse order: the engine first, the manager after the controller has
// stopped talking.
struct EngineRig
{
    enum Time { virtualTime, realTime };

    explicit EngineRig (Time t = virtualTime) : time (t)
    {
        if (time == virtualTime)
            pacing.clock = &clock;

        engine = makeEngine();
        engine->addListener (&listener);
    }

    ~EngineRig()
    {
        if (engine != nullptr)
            engine->removeListener (&listener);
    }

    void openPorts (bool in = true, bool out = true)
    {
        if (in)  manager.setInputDevice ("ZU49");
        if (out) manager.setOutputDevice ("ZU49");
    }

    // Another engine for the same manager, with the rig's pacing.
    ZUEditorEngine::Ptr makeEngine()
    {
        auto e = makeZU49Engine (manager);
        e->setPacing (pacing);
        return e;
    }

    // Until the controller has sent every reply asked for so far (but those it holds) and the
    // engines have taken them in on the message thread.
    void settle()
    {
        EXPECT_TRUE (controller.waitUntilIdle());
        EXPECT_TRUE (runPostedMessages());
    }

    // The waiting attempt's time-out expires, after the replies so far have been taken in.
    void expireTimeout (ZUEditorEngine& target)
    {
        settle();
        ASSERT_TRUE (target.isTimerRunning()) << "no attempt is waiting";
        clock.advance (pacing.readTimeoutMs);
        target.timerCallback();
    }

    void expireTimeout() { expireTimeout (*engine); }

    // Lets the read under way run to its end: while an attempt still waits once the replies so
    // far are in, its time-out expires. A read makes nine attempts at most.
    void finishRead()
    {
        for (int timeouts = 0; timeouts < 9; ++timeouts)
        {
            settle();

            if (! engine->isTimerRunning())
                return;

            expireTimeout();
        }

        settle();
        EXPECT_FALSE (engine->isTimerRunning()) << "still reading after nine time-outs";
    }

    Time time;
    VirtualClock clock;
    // Stamps what is sent on the engine's clock.
    VirtualMidiPortSet ports { time == virtualTime ? static_cast<TransferClock&> (clock) : TransferClock::system() };
    MidiManager manager { ports };
    SimulatedController controller { ports };
    RecordingEngineListener listener;
    ZUEditorEngine::Pacing pacing;
    ZUEditorEngine::Ptr engine;
};
