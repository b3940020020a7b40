// MIDI input reaching an engine through virtual devices and the MIDI manager, while it reads,
// writes and sends sync commands. The input is a little program: each step starts a read, lets
// a time-out expire, writes, syncs, applies a preset, pulls or plugs the input cable, or sends
// the engine a message: random bytes, a read reply for any address and value, cut short,
// lengthened or garbled, or a whole set of replies with or without one of them. Messages may also
// arrive while a transfer waits between its own messages.
//
// Checks: no sanitizer report and no JUCE assertion; the preset only ever holds, at each data
// position, a value it held before or one that an accepted reply carried for that position; a
// full set of replies in a fresh attempt completes the read with exactly its values, and a set
// short of one does not; every message the engine sent is a 7-bit system-exclusive message of
// its kind's length.

#include "FuzzSupport.h"
#include "MidiManager.h"
#include "VirtualMidiPortSet.h"
#include "ZU49Engine.h"
#include "ZUSysExProtocol.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bitset>
#include <deque>

namespace
{
    using fuzz::Bytes;
    using fuzz::check;
    using ZU49Product::dataLength;

    const ZUSysExProtocol protocol { ZU49Product::productId };

    // Moves only when the engine waits or the input lets a time-out expire; each wait of a
    // transfer may bring a message the input queued.
    class FuzzClock final : public TransferClock
    {
    public:
        double now() override { return time; }

        void waitUntil (double deadline) override
        {
            time = juce::jmax (time, deadline);

            if (onWait)
                onWait();
        }

        void advance (double ms) { time += ms; }

        std::function<void()> onWait;

    private:
        double time = 1000.0;
    };

    juce::MidiMessage messageOf (Bytes bytes)
    {
        if (bytes.isEmpty())
            bytes.add (0xf0);

        // Short messages come from a driver with a status byte, and but for system ones at their
        // status's length.
        if (bytes.size() <= 3)
        {
            bytes.set (0, (juce::uint8) (bytes[0] | 0x80));

            if (bytes[0] < 0xf0)
                bytes.resize (juce::MidiMessage::getMessageLengthFromFirstByte (bytes[0]));
        }

        return juce::MidiMessage (bytes.getRawDataPointer(), bytes.size(), 0.0);
    }

    // Checks each message sent: its frame and bytes, and that it is one of the controller's kinds
    // with its header and length.
    void checkSent (const std::vector<VirtualMidiPortSet::SentMessage>& sent)
    {
        for (const auto& s : sent)
        {
            const auto* d = s.message.getRawData();
            const int size = s.message.getRawDataSize();
            check (size >= 10 && d[0] == 0xf0 && d[size - 1] == 0xf7, "a sent message is no system-exclusive frame");

            for (int i = 1; i < size - 1; ++i)
                check (d[i] < 0x80, "a sent message carries a byte of 0x80 or more");

            check (protocol.parseReadRequest (s.message) || protocol.parseWrite (s.message) || protocol.parseSyncMode (s.message),
                   "a sent message is none of the controller's kinds with its header and length");
        }
    }

    class Session
    {
    public:
        explicit Session (FuzzedDataProvider& in) : input (in)
        {
            manager.stopTimer();   // presence checks run where the input pulls or plugs the cable
            inputId = ports.addInputDevice ("ZU49");
            outputId = ports.addOutputDevice ("ZU49", {});
            manager.setInputDevice ("ZU49");
            manager.setOutputDevice ("ZU49");

            engine = makeZU49Engine (manager);
            ZUEditorEngine::Pacing pacing;
            pacing.clock = &clock;
            engine->setPacing (pacing);
            timeoutMs = pacing.readTimeoutMs;

            allowed.resize ((size_t) dataLength);
            const auto initial = presetData (*engine);

            for (int a = 0; a < dataLength; ++a)
                allowed[(size_t) a].set (initial[a]);

            clock.onWait = [this]
            {
                if (! queued.empty())
                {
                    deliver (queued.front());
                    queued.pop_front();
                }
            };
        }

        ~Session()
        {
            clock.onWait = nullptr;
            engine = nullptr;
        }

        void run()
        {
            for (int steps = 0; steps < 32 && input.remaining_bytes() > 0; ++steps)
            {
                step();
                settle();
                checkPreset();
            }

            checkSent (ports.getSentMessages (outputId));
        }

    private:
        void step()
        {
            switch (input.ConsumeIntegralInRange (0, 9))
            {
                case 0: engine->getPresetFromHardware (input.ConsumeIntegralInRange<juce::uint8> (0, 30)); break;
                case 1: deliver (anyMessage()); break;
                case 2: deliver (anyReply()); break;
                case 3: queued.push_back (input.ConsumeBool() ? anyReply() : anyMessage()); break;
                case 4: expireTimeout(); break;
                case 5: fullReplySet(); break;
                case 6: engine->sendPresetToHardware (input.ConsumeIntegral<juce::uint8>()); break;
                case 7: engine->sendSyncMode (input.ConsumeBool()); break;
                case 8: applyDump(); break;
                default: pullOrPlugInput (input.ConsumeBool()); break;
            }
        }

        void settle() { check (fuzz::handlePostedMessages(), "the message loop did not settle"); }

        void checkPreset()
        {
            const auto data = presetData (*engine);

            for (int a = 0; a < dataLength; ++a)
                check (allowed[(size_t) a].test (data[a]), "the preset holds a value no accepted reply carried there");
        }

        void deliver (const juce::MidiMessage& m)
        {
            if (const auto r = ZUSysExProtocol::parseReadReply (m))
                if (r->address < dataLength)
                    allowed[(size_t) r->address].set (r->value);

            if (plugged)
                ports.deliver (inputId, m);
        }

        juce::MidiMessage anyMessage()
        {
            const auto size = input.ConsumeIntegralInRange<size_t> (1, 40);
            auto bytes = input.ConsumeBytes<juce::uint8> (size);
            return messageOf (Bytes (bytes.data(), (int) bytes.size()));
        }

        // A reply for any address and value, as it is or cut short, lengthened or with one byte
        // changed.
        juce::MidiMessage anyReply()
        {
            auto r = protocol.readReply (input.ConsumeIntegralInRange (0, 16383), input.ConsumeIntegral<juce::uint8>());

            switch (input.ConsumeIntegralInRange (0, 3))
            {
                case 0: break;
                case 1: r.removeRange (input.ConsumeIntegralInRange (1, 12), input.ConsumeIntegralInRange (1, 12)); break;
                case 2: r.insertMultiple (input.ConsumeIntegralInRange (1, 12), input.ConsumeIntegral<juce::uint8>(),
                                          input.ConsumeIntegralInRange (1, 4)); break;
                default: r.set (input.ConsumeIntegralInRange (0, 12), input.ConsumeIntegral<juce::uint8>()); break;
            }

            return messageOf (r);
        }

        void expireTimeout()
        {
            if (! engine->isTimerRunning())
                return;

            // A time-out's wait holds two presence checks.
            manager.timerCallback();
            manager.timerCallback();
            clock.advance (timeoutMs);
            engine->timerCallback();
        }

        // A fresh attempt hears one reply for every address, or for all but one: the first
        // completes the read with those values, the second leaves the preset as it was.
        void fullReplySet()
        {
            queued.clear();

            if (! plugged)
                pullOrPlugInput (false);

            manager.timerCallback();   // the cable has been in for a while

            expireTimeout();
            settle();

            if (! engine->isTimerRunning())
                engine->getPresetFromHardware (input.ConsumeIntegralInRange<juce::uint8> (0, 24));

            check (engine->isTimerRunning(), "no attempt waits for replies");
            const auto before = presetData (*engine);
            const int missing = input.ConsumeBool() ? input.ConsumeIntegralInRange (0, dataLength - 1) : -1;
            const int first = input.ConsumeIntegralInRange (0, dataLength - 1);

            Bytes values;
            for (int a = 0; a < dataLength; ++a)
                values.add ((juce::uint8) (input.ConsumeIntegral<juce::uint8>() & 0x7f));

            for (int i = 0; i < dataLength; ++i)
            {
                const int a = (first + i) % dataLength;

                if (a != missing)
                    deliver (messageOf (protocol.readReply (a, values[a])));
            }

            settle();

            if (missing < 0)
            {
                check (! engine->isTimerRunning(), "a full set of replies did not complete the read");
                check (presetData (*engine) == values, "a completed read holds other values than its replies");
            }
            else
            {
                check (engine->isTimerRunning(), "a set short of one reply completed the read");
                check (presetData (*engine) == before, "a set short of one reply changed the preset");
            }
        }

        void applyDump()
        {
            const auto size = input.ConsumeIntegralInRange<size_t> (0, (size_t) ZU49Product::dumpSize + 4);
            const auto bytes = input.ConsumeBytes<juce::uint8> (size);
            engine->applyPresetDump (Bytes (bytes.data(), (int) bytes.size()));

            const auto data = presetData (*engine);
            for (int a = 0; a < dataLength; ++a)
                allowed[(size_t) a].set (data[a]);
        }

        // The cable out or in again, with or without a presence check before the next step.
        void pullOrPlugInput (bool thenCheck)
        {
            if (plugged)
                ports.removeDevice (inputId);
            else
                inputId = ports.addInputDevice ("ZU49");

            plugged = ! plugged;

            if (thenCheck)
                manager.timerCallback();
        }

        FuzzedDataProvider& input;
        FuzzClock clock;
        VirtualMidiPortSet ports { clock };
        MidiManager manager { ports };
        juce::String inputId, outputId;
        bool plugged = true;
        ZUEditorEngine::Ptr engine;
        int timeoutMs = 0;
        std::vector<std::bitset<256>> allowed;   // per data position, the values it may hold
        std::deque<juce::MidiMessage> queued;
    };
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    fuzz::initialise();
    FuzzedDataProvider input (data, size);
    Session (input).run();
    return 0;
}
