/*
 * Sets up the process that the fuzz checks run in and turns broken expectations into an abort.
 * Initialise comes first: it installs the logger that sends JUCE assertions to fail, and creates
 * the message manager whose queue handlePostedMessages drains. The witness registers itself with
 * an engine for its own lifetime, so the engine must outlive it.
 */
#include "FuzzSupport.h"

#include "ZUSysExProtocol.h"

#include <juce_events/juce_events.h>

#include <iostream>

namespace
{
    class AssertionsCrash final : public juce::Logger
    {
        void logMessage (const juce::String& message) override
        {
            std::fprintf (stderr, "%s\n", message.toRawUTF8());

            if (message.startsWith ("JUCE Assertion failure"))
                fuzz::fail ("JUCE assertion");
        }
    };
}

namespace fuzz
{
    void initialise()
    {
        // The static's initialiser runs on the first call only, so a fuzz target can call this for
        // each input.
        static const bool done = []
        {
            juce::Logger::setCurrentLogger (new AssertionsCrash());   // never deleted: the leak detector reports last
            juce::MessageManager::getInstance();
            // With failbit set, insertions into cout write nothing; printf to stdout still works.
            std::cout.setstate (std::ios::failbit);   // the engine's trace lines, once per read

            // JUCE's singletons go before the leak detector counts at exit: its count of timer
            // threads starts here, before the handler, and so ends after it.
            struct NoTimer final : juce::Timer { void timerCallback() override {} } timer;
            timer.startTimer (1000);
            timer.stopTimer();

            std::atexit ([]
            {
                juce::DeletedAtShutdown::deleteAll();
                juce::MessageManager::deleteInstance();
            });
            return true;
        }();

        juce::ignoreUnused (done);
    }

    void fail (const char* what)
    {
        std::fprintf (stderr, "fuzz check failed: %s\n", what);
        // abort skips the atexit handlers, so no JUCE teardown runs after a failed check.
        std::abort();
    }

    bool handlePostedMessages()
    {
        // If A is queued and posts B, the queue runs A, first marker, B; the second marker then
        // waits behind B. What B posts may remain.
        for (int depth = 0; depth < 2; ++depth)
        {
            // Shared because the callback may still be queued when the turn limit returns early.
            auto handled = std::make_shared<bool> (false);
            juce::MessageManager::callAsync ([handled] { *handled = true; });

            // Each turn handles one message; the marker is among them, so none sleeps.
            for (int turns = 0; ! *handled; ++turns)
            {
                if (turns > 1000000)
                    return false;

                juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
            }
        }

        return true;
    }

    Bytes framed (const Bytes& data)
    {
        return ZUSysExProtocol (ZU49Product::productId).presetDump (0, data);
    }

    Witness::Witness (ZUEditorEngine& e) : engine (e)
    {
        engine.addListener (this);

        const std::pair<int, int> kinds[] = {
            { presetName, 1 }, { keybed, 1 }, { transport, ZU49Product::numTransportButtons }, { rollMode, 1 },
            { wheels, 1 }, { sustain, 1 }, { switches, ZU49Product::numSwitches }, { knobs, ZU49Product::numKnobs },
            { pads, ZU49Product::numPads }, { controlsToMidiDin, 1 } };

        // A count of 1 registers index 0 only.
        for (const auto& [type, count] : kinds)
            for (int i = 0; i < count; ++i)
                engine.addControlListener (this, type, (juce::uint8) i);
    }

    Witness::~Witness()
    {
        engine.removeControlListener (this);
        engine.removeListener (this);
    }
}
