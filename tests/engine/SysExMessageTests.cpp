#include "EngineRig.h"
#include "ManufacturerId.h"

#include <gtest/gtest.h>

namespace
{
    using Bytes = std::vector<int>;

    Bytes withHeader (std::initializer_list<int> afterProduct)
    {
        Bytes bytes { 0xf0, manufacturerId[0], manufacturerId[1], manufacturerId[2], 0x00, ZU49Product::productId };
        bytes.insert (bytes.end(), afterProduct);
        return bytes;
    }

    Bytes bytesOf (const juce::MidiMessage& m)
    {
        return Bytes (m.getRawData(), m.getRawData() + m.getRawDataSize());
    }
}

// The engine's messages as they leave the output port, caught by a recording device.
class SysExMessages : public ::testing::Test
{
protected:
    SysExMessages()
    {
        ports.addInputDevice ("Keys");
        recorder = ports.addOutputDevice ("Recorder", [this] (const juce::MidiMessage& m) { sent.push_back (bytesOf (m)); });
        manager.setInputDevice ("Keys");
        manager.setOutputDevice ("Recorder");
        ZUEditorEngine::Pacing pacing;
        pacing.clock = &clock;
        engine->setPacing (pacing);
        engine->addListener (&listener);
    }

    ~SysExMessages() override
    {
        engine->removeListener (&listener);
    }

    VirtualClock clock;
    VirtualMidiPortSet ports { clock };
    MidiManager manager { ports };
    juce::String recorder;
    std::vector<Bytes> sent;
    RecordingEngineListener listener;
    ZUEditorEngine::Ptr engine = makeZU49Engine (manager);
};

TEST_F (SysExMessages, ReadRequestsOnePerDataByteInAddressOrder)
{
    testing::internal::CaptureStdout();
    engine->getPresetFromHardware (5);
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "number of gets : 0\r\nstarting get\r\n");

    ASSERT_EQ (sent.size(), (size_t) ZU49Product::dataLength);
    EXPECT_EQ (sent[0], withHeader ({ 0x65, 0x00, 0x03, 0x05, 0x00, 0x00, 0xf7 }));
    EXPECT_EQ (sent[200], withHeader ({ 0x65, 0x00, 0x03, 0x05, 0x01, 0x48, 0xf7 }));
    EXPECT_EQ (sent[384], withHeader ({ 0x65, 0x00, 0x03, 0x05, 0x03, 0x00, 0xf7 }));

    for (size_t a = 0; a < sent.size(); ++a)
        ASSERT_EQ ((int) a, sent[a][10] * 128 + sent[a][11]);
}

TEST_F (SysExMessages, WriteCarriesEveryDataByteInAddressOrder)
{
    engine->applyPresetDump (dumpWithData ([] (int p) { return (juce::uint8) (p == 384 ? 0x7f : p % 100); }));

    ASSERT_TRUE (engine->sendPresetToHardware (23));

    ASSERT_EQ (sent.size(), (size_t) ZU49Product::dataLength);
    EXPECT_EQ (sent[384], withHeader ({ 0x64, 0x00, 0x04, 0x17, 0x03, 0x00, 0x7f, 0xf7 }));
    EXPECT_EQ (sent[130], withHeader ({ 0x64, 0x00, 0x04, 0x17, 0x01, 0x02, 30, 0xf7 }));
    EXPECT_TRUE (listener.failures.isEmpty());
}

// The protocol's least time between two messages, kept from every message to the next and after
// the last, whatever the clock: here one that moves only while the engine waits.
TEST_F (SysExMessages, EveryMessageOfATransferComesAtLeastThePauseAfterTheOneBefore)
{
    const struct { const char* what; double pauseMs; std::function<void()> transfer; } cases[] = {
        { "read", 3, [this] {
              testing::internal::CaptureStdout();
              engine->getPresetFromHardware (5);
              testing::internal::GetCapturedStdout(); } },
        { "write", 8, [this] { engine->sendPresetToHardware (5); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto before = ports.getSentMessages (recorder).size();
        c.transfer();
        const auto all = ports.getSentMessages (recorder);
        const std::vector<VirtualMidiPortSet::SentMessage> transfer (all.begin() + (long) before, all.end());

        ASSERT_EQ (transfer.size(), (size_t) ZU49Product::dataLength);
        EXPECT_GE (shortestGap (transfer), c.pauseMs);
        EXPECT_GE (clock.now() - transfer.back().time, c.pauseMs);
    }
}

TEST_F (SysExMessages, NoByteInsideAMessageHasTheHighBitSet)
{
    // A file may carry any byte; the wire takes only 7-bit data.
    engine->applyPresetDump (dumpWithData ([] (int p) { return (juce::uint8) (0x80 | p); }));

    ASSERT_TRUE (engine->sendPresetToHardware (200));
    engine->sendSyncMode (true);

    ASSERT_EQ (sent.size(), 386u);
    EXPECT_EQ (sent[3], withHeader ({ 0x64, 0x00, 0x04, 200 & 0x7f, 0x00, 0x03, 0x03, 0xf7 }));

    for (auto& message : sent)
        for (size_t i = 1; i + 1 < message.size(); ++i)
            ASSERT_LT (message[i], 0x80);
}

TEST_F (SysExMessages, SyncModeIsOneMessage)
{
    engine->sendSyncMode (true);
    engine->sendSyncMode (false);

    ASSERT_EQ (sent.size(), 2u);
    EXPECT_EQ (sent[0], withHeader ({ 0x67, 0x00, 0x01, 0x01, 0x01, 0xf7 }));
    EXPECT_EQ (sent[1], withHeader ({ 0x67, 0x00, 0x01, 0x01, 0x00, 0xf7 }));
}
