// Times a whole read and a whole write against a simulated controller that answers at once, each
// as a ratio to a loop that only makes the same pauses, measured in the same run. The protocol's
// pauses dominate; the ratios show what the engine adds to them (target: 1.03 or less).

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

        std::vector<double> readTimes, writeTimes, readBase, writeBase;

        for (int run = 0; run < runs; ++run)
        {
            auto engine = makeZU49Engine (manager);
            controller.setPreset (run, stored);

            readBase.push_back (pausesOnly (3));

            // The read ends when the received preset has been applied on the message thread.
            const auto readStart = now();
            engine->getPresetFromHardware ((juce::uint8) run);
            while (presetData (*engine) != stored)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            readTimes.push_back (now() - readStart);

            writeBase.push_back (pausesOnly (8));

            const auto writeStart = now();
            engine->sendPresetToHardware ((juce::uint8) (run + 10));
            writeTimes.push_back (now() - writeStart);
        }

        const double readRatio = median (readTimes) / median (readBase);
        const double writeRatio = median (writeTimes) / median (writeBase);

        std::printf ("\nwhole read : %8.1f ms, pauses only %8.1f ms, ratio %.3f (target <= 1.03)\n",
                     median (readTimes), median (readBase), readRatio);
        std::printf ("whole write: %8.1f ms, pauses only %8.1f ms, ratio %.3f (target <= 1.03)\n",
                     median (writeTimes), median (writeBase), writeRatio);
    }

    juce::DeletedAtShutdown::deleteAll();
    juce::MessageManager::deleteInstance();
    return 0;
}
