/*
 * Checks the SysEx messages byte by byte, in both directions. The SysExMessages fixture lets a
 * real engine send through a MidiManager to a recording output, and its tests compare the bytes,
 * order and timing of what arrived there. The SysExParsing tests need no engine: they hand
 * finished messages to ZUSysExProtocol and look at the parsed fields or the refusal. Addresses
 * travel as two seven-bit bytes, high part first, so 200 is sent as 0x01, 0x48, which is 128 + 72.
 */
#include "EngineRig.h"
#include "ManufacturerId.h"
#include "ZUSysExProtocol.h"

#include <gtest/gtest.h>

namespace
{
    using Bytes = std::vector<int>;

    // Puts six bytes in front, so the first byte given is the command at index 6. The caller also
    // supplies the closing 0xf7.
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

    // Runs before the members are destroyed, while engine and listener are both still alive.
    ~SysExMessages() override
    {
        engine->removeListener (&listener);
    }

    // The order matters: ports refers to clock and manager to ports, and the engine is made from
    // manager. Destruction runs the other way, so the engine's handle is released before the
    // things it was given.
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

    // Checked directly after the call, so the whole run of requests must be sent before
    // getPresetFromHardware returns, although this recorder answers none of them.
    ASSERT_EQ (sent.size(), (size_t) ZU49Product::dataLength);
    EXPECT_EQ (sent[0], withHeader ({ 0x65, 0x00, 0x03, 0x05, 0x00, 0x00, 0xf7 }));
    EXPECT_EQ (sent[200], withHeader ({ 0x65, 0x00, 0x03, 0x05, 0x01, 0x48, 0xf7 }));
    EXPECT_EQ (sent[384], withHeader ({ 0x65, 0x00, 0x03, 0x05, 0x03, 0x00, 0xf7 }));

    // In a request the address is at indices 10 and 11, behind the preset number at 9. For message
    // 384 they hold 3 and 0, and 3 * 128 + 0 = 384.
    for (size_t a = 0; a < sent.size(); ++a)
        ASSERT_EQ ((int) a, sent[a][10] * 128 + sent[a][11]);
}

TEST_F (SysExMessages, WriteCarriesEveryDataByteInAddressOrder)
{
    engine->applyPresetDump (dumpWithData ([] (int p) { return (juce::uint8) (p == 384 ? 0x7f : p % 100); }));

    ASSERT_TRUE (engine->sendPresetToHardware (23));

    ASSERT_EQ (sent.size(), (size_t) ZU49Product::dataLength);
    EXPECT_EQ (sent[384], withHeader ({ 0x64, 0x00, 0x04, 0x17, 0x03, 0x00, 0x7f, 0xf7 }));
    // Position 130 has the address 0x01, 0x02, as 128 + 2, and carries 130 % 100 = 30. Preset 23
    // is 0x17.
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
        // The port set's record keeps growing over both cases. The write starts behind the 385
        // messages of the read, and without this offset the shorter pauses of the read would be
        // measured again.
        const auto before = ports.getSentMessages (recorder).size();
        c.transfer();
        const auto all = ports.getSentMessages (recorder);
        const std::vector<VirtualMidiPortSet::SentMessage> transfer (all.begin() + (long) before, all.end());

        ASSERT_EQ (transfer.size(), (size_t) ZU49Product::dataLength);
        EXPECT_GE (shortestGap (transfer), c.pauseMs);
        // The pause must also have passed after the last message, so that whatever is sent next
        // keeps its distance too.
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
    // Data position 3 holds 0x83 and goes out as 0x03. The preset number is cut in the same way,
    // from 200 to 72.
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

// What the controller's side of the protocol takes: the simulated controller answers only these.
TEST (SysExParsing, ReadRepliesAreTakenByLengthAndCommandAlone)
{
    auto message = [] (std::vector<int> bytes)
    {
        std::vector<juce::uint8> raw (bytes.begin(), bytes.end());
        return juce::MidiMessage (raw.data(), (int) raw.size(), 0.0);
    };

    // An address of -1 marks a message that must be refused. In a reply the address is at indices
    // 9 and 10 and the value at 11. Address 385 is accepted although a preset ends at 384, so the
    // parser does not check the range and its user has to.
    const struct { const char* what; std::vector<int> bytes; int address; int value; } cases[] = {
        { "own", { 0xf0, manufacturerId[0], manufacturerId[1], manufacturerId[2], 0x00, 0x3f, 0x66, 0x00, 0x03, 0x01, 0x48, 0x2a, 0xf7 }, 200, 0x2a },
        { "any maker and product", { 0xf0, 0x00, 0x11, 0x22, 0x05, 0x40, 0x66, 0x7f, 0x7f, 0x00, 0x00, 0x7f, 0xf7 }, 0, 0x7f },
        { "one past the preset", { 0xf0, 0x00, 0x11, 0x22, 0x00, 0x3f, 0x66, 0x00, 0x03, 0x03, 0x01, 0x00, 0xf7 }, 385, 0 },
        { "fourteen bytes", { 0xf0, 0x00, 0x11, 0x22, 0x00, 0x3f, 0x66, 0x00, 0x03, 0x00, 0x01, 0x02, 0x03, 0xf7 }, -1, 0 },
        { "a read request", { 0xf0, 0x00, 0x11, 0x22, 0x00, 0x3f, 0x65, 0x00, 0x03, 0x00, 0x01, 0x02, 0xf7 }, -1, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto reply = ZUSysExProtocol::parseReadReply (message (c.bytes));
        ASSERT_EQ (reply.has_value(), c.address >= 0);

        if (reply)
        {
            EXPECT_EQ (reply->address, c.address);
            EXPECT_EQ (reply->value, c.value);
        }
    }

    EXPECT_FALSE (ZUSysExProtocol::parseReadReply (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)));
}

TEST (SysExParsing, TheControllerTakesOnlyItsOwnMessagesWhole)
{
    const ZUSysExProtocol protocol { ZU49Product::productId };
    auto own = [] (std::initializer_list<int> afterProduct)
    {
        auto bytes = withHeader (afterProduct);
        std::vector<juce::uint8> raw (bytes.begin(), bytes.end());
        return juce::MidiMessage (raw.data(), (int) raw.size(), 0.0);
    };

    const auto request = protocol.parseReadRequest (own ({ 0x65, 0x00, 0x03, 0x05, 0x01, 0x48, 0xf7 }));
    ASSERT_TRUE (request);
    EXPECT_EQ (request->presetNumber, 5);
    EXPECT_EQ (request->address, 200);

    const auto write = protocol.parseWrite (own ({ 0x64, 0x00, 0x04, 0x17, 0x03, 0x00, 0x7f, 0xf7 }));
    ASSERT_TRUE (write);
    EXPECT_EQ (write->presetNumber, 23);
    EXPECT_EQ (write->address, 384);
    EXPECT_EQ (write->value, 0x7f);

    EXPECT_EQ (protocol.parseSyncMode (own ({ 0x67, 0x00, 0x01, 0x01, 0x01, 0xf7 })), std::optional<bool> (true));
    // Compared with a filled optional because false is a valid result here, different from the
    // empty one that a refused message gives.
    EXPECT_EQ (protocol.parseSyncMode (own ({ 0x67, 0x00, 0x01, 0x01, 0x00, 0xf7 })), std::optional<bool> (false));

    // Each broken another way: none is half taken.
    EXPECT_FALSE (protocol.parseReadRequest (own ({ 0x65, 0x00, 0x04, 0x05, 0x01, 0x48, 0xf7 })));      // parameters
    EXPECT_FALSE (protocol.parseReadRequest (own ({ 0x65, 0x00, 0x03, 0x05, 0x01, 0x48, 0x00, 0xf7 }))); // length
    EXPECT_FALSE (protocol.parseWrite (own ({ 0x64, 0x00, 0x04, 0x17, 0x03, 0x00, 0x80, 0xf7 })));       // high bit
    EXPECT_FALSE (protocol.parseWrite (own ({ 0x65, 0x00, 0x03, 0x05, 0x01, 0x48, 0xf7 })));             // a request
    EXPECT_FALSE (protocol.parseSyncMode (own ({ 0x67, 0x00, 0x01, 0x01, 0x02, 0xf7 })));                // no such mode
    EXPECT_FALSE (ZUSysExProtocol (0x40).parseReadRequest (own ({ 0x65, 0x00, 0x03, 0x05, 0x01, 0x48, 0xf7 })));  // product
    // Flipping the lowest bit of the second maker byte gives an id that differs from the real one
    // whatever its value, so only the maker can cause this refusal.
    EXPECT_FALSE (ZUSysExProtocol (ZU49Product::productId, { 0x00, (juce::uint8) (manufacturerId[1] ^ 1), manufacturerId[2] })
                      .parseReadRequest (own ({ 0x65, 0x00, 0x03, 0x05, 0x01, 0x48, 0xf7 })));                     // maker
}
