// The fault matrix: many reads of an engine against the simulated controller, each with faults
// drawn from a seed, and one line of what came of them. A read either completes with exactly the
// controller's preset or fails with exactly one report, leaving the preset as it was; anything
// else is counted and fails the run.
//
//     fault_matrix [--reads N] [--seed S] [--first I]
//
// Read I of seed S draws the same faults whatever the other reads did, so one bad read can be run
// alone with --first I --reads 1. The faults on the line are those the message format can show:
// a lost or repeated reply, one out of order or late, a broken frame, a wrong length or command,
// an address past the preset, an unplugged cable; the protocol carries no checksum, so a value
// changed into another 7-bit value cannot be told and is not drawn. Replies of another preset or
// of another product come as a run of them, as another reader's traffic on the same cable does.

#include "FuzzSupport.h"
#include "MidiManager.h"
#include "SimulatedController.h"
#include "VirtualMidiPortSet.h"
#include "ZU49Engine.h"
#include "ZU49Product.h"
#include "ZUEditorEngine.h"
#include "ZUSysExProtocol.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>

namespace
{
    using ZU49Product::dataLength;
    using Bytes = juce::Array<juce::uint8>;
    using Replies = std::vector<Bytes>;

    // Moves only when the engine waits or the matrix lets a time-out expire; on each wait of a
    // transfer the matrix may act (pull the cable, plug it back in).
    class MatrixClock final : public TransferClock
    {
    public:
        double now() override { return time.load(); }

        void waitUntil (double deadline) override
        {
            if (deadline > time.load())
                time.store (deadline);

            if (onWait)
                onWait();
        }

        void advance (double ms) { time.store (time.load() + ms); }

        std::function<void()> onWait;

    private:
        std::atomic<double> time { 1000.0 };
    };

    struct CountingListener final : ZUEditorEngine::Listener
    {
        void midiCommunicationFailed (const juce::String&) override { ++reports; }
        void presetFileError (const juce::String&) override {}
        int reports = 0;
    };

    // What may go wrong in one read: each kind is drawn for the read, and then hits single
    // replies, or whole attempts, at the rates drawn.
    struct Faults
    {
        double drop = 0, duplicate = 0, reorder = 0, garble = 0;   // per reply
        double late = 0, unplug = 0, otherPreset = 0, otherProduct = 0;   // per attempt

        juce::String describe() const
        {
            juce::String s;
            auto add = [&] (const char* name, double rate) { if (rate > 0) s << name << " " << rate << " "; };
            add ("drop", drop); add ("duplicate", duplicate); add ("reorder", reorder); add ("garble", garble);
            add ("late", late); add ("unplug", unplug); add ("other-preset", otherPreset); add ("other-product", otherProduct);
            return s.isEmpty() ? "none" : s.trimEnd();
        }
    };

    Faults drawFaults (std::mt19937& rng)
    {
        std::uniform_real_distribution<double> unit (0.0, 1.0);
        auto drawn = [&] { return unit (rng) < 0.3; };
        // Per-reply rates spread over decades: most reads complete in some attempt, some fail.
        auto perReply = [&] { return std::pow (10.0, -4.0 + 2.5 * unit (rng)); };
        auto perAttempt = [&] { return 0.2 + 0.6 * unit (rng); };

        Faults f;
        if (drawn()) f.drop = perReply();
        if (drawn()) f.duplicate = perReply() * 10;
        if (drawn()) f.reorder = perReply() * 10;
        if (drawn()) f.garble = perReply();
        if (drawn()) f.late = perAttempt();
        if (drawn()) f.unplug = perAttempt();
        if (drawn()) f.otherPreset = perAttempt();
        if (drawn()) f.otherProduct = perAttempt();
        return f;
    }

    Bytes randomPreset (std::mt19937& rng)
    {
        Bytes data;
        for (int i = 0; i < dataLength; ++i)
            data.add ((juce::uint8) (rng() & 0x7f));
        return data;
    }

    // A broken reply of a kind the message format shows.
    void garble (Bytes& r, std::mt19937& rng)
    {
        switch (rng() % 6)
        {
            case 0:  r.removeRange (r.size() - 1 - (int) (rng() % 3), 1 + (int) (rng() % 3)); break;   // cut short
            case 1:  for (int n = 1 + (int) (rng() % 3); n > 0; --n) r.insert (11, (juce::uint8) (rng() & 0x7f)); break;
            case 2:  r.set (6, (juce::uint8) (ZUSysExProtocol::readReplyCommand - 6 + rng() % 6)); break;   // another command
            case 3:  r.set (0, (juce::uint8) (rng() & 0x7f)); break;        // the start byte lost
            case 4:  r.set (9, 3); r.set (10, (juce::uint8) (1 + rng() % 127)); break;   // past the preset
            default: r.set (1 + (int) (rng() % 5), (juce::uint8) (rng() & 0x7f)); break;  // header: not examined
        }

        if (r.isEmpty())
            r.add (0xf0);
    }

    // One read against a controller of its own, with its faults. Everything runs on the message
    // thread but the controller's replies, which the matrix waits for at fixed points.
    class Read
    {
        std::mt19937 rng;

    public:
        struct Outcome { bool completed = false, corrupted = false; int reports = 0; };

        Read (unsigned seed) : rng (seed), faults (drawFaults (rng)) {}

        Outcome run()
        {
            MatrixClock clock;
            VirtualMidiPortSet ports { clock };
            MidiManager manager { ports };
            manager.stopTimer();   // the matrix runs the presence checks where a wait would hold them
            SimulatedController controller { ports };
            CountingListener listener;

            for (int n = 0; n < SimulatedController::numPresets; ++n)
            {
                presets.push_back (randomPreset (rng));
                controller.setPreset (n, presets.back());
            }

            const int slot = (int) (rng() % SimulatedController::numPresets);
            const auto before = randomPreset (rng);

            auto engine = makeZU49Engine (manager);
            ZUEditorEngine::Pacing pacing;
            pacing.clock = &clock;
            engine->setPacing (pacing);
            engine->addListener (&listener);
            engine->applyPresetDump (fuzz::framed (before));

            manager.setInputDevice ("ZU49");
            manager.setOutputDevice ("ZU49");

            SimulatedController::Behaviour behaviour;
            behaviour.shape = [this] (int address, Replies& replies) { shape (address, replies); };
            controller.setBehaviour (behaviour);

            bool holding = false;
            int waits = 0, unplugAt = -1, plugBackAt = -1;
            enum { inTheSameAttempt, betweenTheChecks, afterTheChecks } plugBack = inTheSameAttempt;

            clock.onWait = [&]
            {
                ++waits;

                if (waits == unplugAt)
                {
                    controller.waitUntilIdle();   // what was answered before the pull has arrived
                    controller.unplug();
                }

                if (waits == plugBackAt)
                    controller.plugBackIn();
            };

            auto attempt = [&] (std::function<void()> start)
            {
                const bool late = chance (faults.late);

                if (late && ! holding)
                    controller.holdReplies();

                waits = 0;
                unplugAt = plugBackAt = -1;

                if (chance (faults.unplug))
                {
                    unplugAt = 1 + (int) (rng() % dataLength);
                    plugBack = (decltype (plugBack)) (rng() % 3);

                    if (plugBack == inTheSameAttempt)
                        plugBackAt = unplugAt + 1 + (int) (rng() % 200);
                }

                beginAttempt();
                start();

                if (! late && holding)
                    controller.releaseReplies();

                holding = late;
            };

            auto settle = [&]
            {
                controller.waitUntilIdle();
                fuzz::handlePostedMessages();
            };

            attempt ([&] { engine->getPresetFromHardware ((juce::uint8) slot); });

            for (int timeouts = 0; timeouts < 20; ++timeouts)
            {
                settle();

                if (! engine->isTimerRunning())
                    break;

                // The two-second wait holds two presence checks.
                manager.timerCallback();

                if (unplugAt > 0 && plugBack == betweenTheChecks)
                    controller.plugBackIn();

                manager.timerCallback();

                if (unplugAt > 0 && plugBack == afterTheChecks)
                    controller.plugBackIn();

                clock.advance (pacing.readTimeoutMs);
                attempt ([&] { engine->timerCallback(); });
            }

            if (holding)
                controller.releaseReplies();

            controller.plugBackIn();
            settle();

            Outcome outcome;
            outcome.reports = listener.reports;
            outcome.completed = listener.reports == 0 && ! engine->isTimerRunning();
            const auto after = presetData (*engine);
            outcome.corrupted = outcome.completed ? after != controller.getPreset (slot) : after != before;

            engine->removeListener (&listener);
            engine = nullptr;
            clock.onWait = nullptr;
            return outcome;
        }

        const Faults faults;

    private:
        bool chance (double p) { return p > 0 && std::uniform_real_distribution<double> (0.0, 1.0) (rng) < p; }

        struct Foreign { int from = 0, to = 0; int slot = -1; juce::uint8 product = 0; ZUSysExProtocol::Maker maker {}; };

        void beginAttempt()
        {
            otherPreset = otherProduct = {};

            auto run = [&] (Foreign& f)
            {
                f.from = (int) (rng() % dataLength);
                f.to = juce::jmin (dataLength, f.from + 16 + (int) (rng() % dataLength));
            };

            if (chance (faults.otherPreset))
            {
                run (otherPreset);
                otherPreset.slot = (int) (rng() % SimulatedController::numPresets);
            }

            if (chance (faults.otherProduct))
            {
                run (otherProduct);
                otherProduct.product = (juce::uint8) (0x40 + rng() % 0x30);
                otherProduct.maker = { 0x00, (juce::uint8) (rng() & 0x7f), (juce::uint8) (rng() & 0x7f) };
            }
        }

        // Called by the controller for each request, in order, on the thread that sends them.
        void shape (int address, Replies& replies)
        {
            auto addForeign = [&] (const Foreign& f, std::function<Bytes()> make)
            {
                if (address >= f.from && address < f.to)
                {
                    const auto pos = (rng() & 1) != 0 ? replies.begin() : replies.end();
                    replies.insert (pos, make());
                }
            };

            addForeign (otherPreset, [&] {
                return ZUSysExProtocol (ZU49Product::productId).readReply (address, presets[(size_t) otherPreset.slot][address]); });
            addForeign (otherProduct, [&] {
                return ZUSysExProtocol (otherProduct.product, otherProduct.maker).readReply (address, (juce::uint8) (rng() & 0x7f)); });

            Replies out;

            for (auto& r : replies)
            {
                if (chance (faults.drop))
                    continue;

                if (chance (faults.garble))
                    garble (r, rng);

                const int copies = chance (faults.duplicate) ? 2 : 1;

                for (int c = 0; c < copies; ++c)
                {
                    if (chance (faults.reorder))
                        keptBack.push_back ({ r, 1 + (int) (rng() % 8) });
                    else
                        out.push_back (r);
                }
            }

            // Those kept back go out a few requests later, and all by the attempt's last request.
            for (auto it = keptBack.begin(); it != keptBack.end();)
            {
                if (--it->second <= 0 || address == dataLength - 1)
                {
                    out.push_back (it->first);
                    it = keptBack.erase (it);
                }
                else
                {
                    ++it;
                }
            }

            replies = std::move (out);
        }

        std::vector<Bytes> presets;   // the controller's, for replies of another preset
        Foreign otherPreset, otherProduct;
        std::vector<std::pair<Bytes, int>> keptBack;
    };

    int argument (int argc, char** argv, const char* name, int fallback)
    {
        for (int i = 1; i + 1 < argc; ++i)
            if (std::strcmp (argv[i], name) == 0)
                return std::atoi (argv[i + 1]);

        return fallback;
    }
}

int main (int argc, char** argv)
{
    const int reads = argument (argc, argv, "--reads", 1000);
    const int seed = argument (argc, argv, "--seed", 1);
    const int first = argument (argc, argv, "--first", 0);

    fuzz::initialise();   // a JUCE assertion ends the run

    int completed = 0, failed = 0, corrupted = 0;
    std::map<int, int> reportsPerFailedRead;
    bool bad = false;

    for (int i = first; i < first + reads; ++i)
    {
        Read read ((unsigned) seed * 1000003u + (unsigned) i);
        const auto outcome = read.run();

        completed += outcome.completed ? 1 : 0;
        failed += outcome.completed ? 0 : 1;
        corrupted += outcome.corrupted ? 1 : 0;

        if (! outcome.completed)
            ++reportsPerFailedRead[outcome.reports];

        if (outcome.corrupted || (! outcome.completed && outcome.reports != 1))
        {
            bad = true;
            std::fprintf (stderr, "read %d (%s): %s, %d reports; faults: %s\n", i, outcome.completed ? "completed" : "failed",
                          outcome.corrupted ? "corrupted" : "intact", outcome.reports, read.faults.describe().toRawUTF8());
        }
    }

    juce::String perFailed;
    for (const auto& [count, readsWithIt] : reportsPerFailedRead)
        perFailed << (perFailed.isEmpty() ? "" : ", ") << count << " in " << readsWithIt;

    std::printf ("reads %d, completed %d, failed %d, corrupted %d, reports per failed read: %s\n", reads, completed, failed,
                 corrupted, perFailed.isEmpty() ? "none failed" : perFailed.toRawUTF8());

    return bad ? 1 : 0;
}
