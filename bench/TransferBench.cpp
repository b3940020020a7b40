// Times a whole read and a whole write against a simulated controller that answers at once,
// each against two baselines: the protocol's floor (385 times the least pause between messages)
// and a loop that only sleeps the same pauses one after the other, measured in the same run.
// The engine paces against deadlines; the target is at most 1.03 times the floor.

#include "MidiManager.h"
#include "SimulatedController.h"
#include "ZU49Engine.h"
#include "ZU49Product.h"
#include "ZUEditorEngine.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
    using ZU49Product::dataLength;
    constexpr int runs = 5;

    double now() { return juce::Time::getMillisecondCounterHiRes(); }

    double median (std::vector<double> values)
    {
        std::sort (values.begin(), values.end());
        return values[values.size() / 2];
    }

    double pausesOnly (int pauseMs)
    {
        const auto start = now();
        for (int i = 0; i < dataLength; ++i)
            juce::Thread::sleep (pauseMs);
        return now() - start;
    }

    juce::Array<juce::uint8> presetData (ZUEditorEngine& engine)
    {
        auto dump = engine.createPresetDump (0);
        dump.removeRange (0, ZU49Product::headerSize);
        dump.removeLast();
        return dump;
    }
}

int main()
{
    juce::MessageManager::getInstance();   // this thread runs the message loop

    {
        VirtualMidiPortSet ports;
        MidiManager manager (ports);
        SimulatedController controller (ports);
        manager.setInputDevice ("ZU49");
        manager.setOutputDevice ("ZU49");

        juce::Array<juce::uint8> stored;
        for (int i = 0; i < dataLength; ++i)
            stored.add ((juce::uint8) (i % 128));

        const ZUEditorEngine::Pacing protocol;
        std::vector<double> requestTimes, readTimes, writeTimes, readBase, writeBase;

        for (int run = 0; run < runs; ++run)
        {
            auto engine = makeZU49Engine (manager);
            controller.setPreset (run, stored);

            readBase.push_back (pausesOnly (protocol.readRequestPauseMs));

            // The requests go out within the call; the read ends when the received preset has
            // been applied on the message thread.
            const auto readStart = now();
            engine->getPresetFromHardware ((juce::uint8) run);
            requestTimes.push_back (now() - readStart);
            while (presetData (*engine) != stored)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            readTimes.push_back (now() - readStart);

            writeBase.push_back (pausesOnly (protocol.writeMessagePauseMs));

            const auto writeStart = now();
            engine->sendPresetToHardware ((juce::uint8) (run + 10));
            writeTimes.push_back (now() - writeStart);
        }

        const struct { const char* what; std::vector<double>& times; std::vector<double>& sleeps; int pauseMs; } rows[] = {
            { "read requests   ", requestTimes, readBase, protocol.readRequestPauseMs },
            { "read until shown", readTimes, readBase, protocol.readRequestPauseMs },
            { "write           ", writeTimes, writeBase, protocol.writeMessagePauseMs },
        };

        std::printf ("\n");

        for (const auto& row : rows)
        {
            const double floor = dataLength * row.pauseMs;
            std::printf ("%s: %7.1f ms; floor %6.1f ms, ratio %.3f (target <= 1.03); sleep loop %7.1f ms, ratio %.3f\n",
                         row.what, median (row.times), floor, median (row.times) / floor,
                         median (row.sleeps), median (row.times) / median (row.sleeps));
        }
    }

    juce::DeletedAtShutdown::deleteAll();
    juce::MessageManager::deleteInstance();
    return 0;
}
