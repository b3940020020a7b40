// Whole transfers at the protocol's own pauses and time-out.

#include "EngineRig.h"

#include <gtest/gtest.h>

namespace
{
    using ZU49Product::dataLength;

    // Steps of 13 taken modulo 128 keep each value a valid 7-bit MIDI data byte: position 10 gives
    // 130 % 128 = 2. Neighbours differ, so a byte stored one address off shows in the comparison.
    juce::Array<juce::uint8> pattern()
    {
        juce::Array<juce::uint8> data;
        for (int i = 0; i < dataLength; ++i)
            data.add ((juce::uint8) ((i * 13) % 128));
        return data;
    }
}

TEST (EnginePacing, WholeReadAndWriteAtTheRealPauses)
{
    EngineRig rig (EngineRig::realTime);
    rig.openPorts();
    rig.controller.setPreset (10, pattern());

    const auto readStart = juce::Time::getMillisecondCounterHiRes();
    testing::internal::CaptureStdout();
    rig.engine->getPresetFromHardware (10);
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "number of gets : 0\r\nstarting get\r\n");
    // The requests alone take dataLength pauses of 3 ms, and none comes sooner than 3 ms after
    // the one before.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - readStart, dataLength * 3);
    // The whole set of requests must be out by the time the read call returns; only taking in the
    // replies needs the message loop, hence the pumping below.
    const auto requests = rig.ports.getSentMessages (rig.controller.getOutputIdentifier());
    ASSERT_EQ (requests.size(), (size_t) dataLength);
    EXPECT_GE (shortestGap (requests), 3.0);
    ASSERT_TRUE (pumpUntil ([&] { return presetData (*rig.engine) == pattern(); }));
    EXPECT_FALSE (rig.engine->isTimerRunning());

    const auto writeStart = juce::Time::getMillisecondCounterHiRes();
    ASSERT_TRUE (rig.engine->sendPresetToHardware (11));
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - writeStart, dataLength * 8);
    // The log still holds the read's requests, so the writes begin at index dataLength. Slicing
    // there keeps the 3 ms gaps out of the 8 ms check.
    const auto all = rig.ports.getSentMessages (rig.controller.getOutputIdentifier());
    ASSERT_EQ (all.size(), (size_t) (2 * dataLength));
    EXPECT_GE (shortestGap ({ all.begin() + dataLength, all.end() }), 8.0);
    EXPECT_EQ (rig.controller.getPreset (11), pattern());
    EXPECT_TRUE (rig.listener.failures.isEmpty());
}

TEST (EnginePacing, WholeFailedRead)
{
    EngineRig rig (EngineRig::realTime);
    rig.openPorts();
    // No request is answered, so each attempt can end only by its time-out.
    rig.controller.setBehaviour ({ [] (int) { return false; } });

    const auto start = juce::Time::getMillisecondCounterHiRes();
    testing::internal::CaptureStdout();
    rig.engine->getPresetFromHardware (0);
    testing::internal::GetCapturedStdout();

    // The limit has to exceed all nine attempts: with 385 addresses they take at least 9 * (1155 +
    // 2000) = 28395 ms, more than pumpUntil's default of 10 s.
    ASSERT_TRUE (pumpUntil ([&] { return ! rig.listener.failures.isEmpty(); }, 120000));
    // Nine attempts, each dataLength requests 3 ms apart and a 2 s time-out after the last.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 9 * (dataLength * 3 + 2000));
    EXPECT_EQ (rig.listener.failures, juce::StringArray { "" });
    EXPECT_EQ (rig.controller.getReadRequestCount(), 9 * dataLength);
}
