#pragma once

#include "ControlType.h"
#include "PresetData.h"
#include "ZU49Product.h"
#include "ZUEditorEngine.h"

#include <cstdio>
#include <cstdlib>

// What the fuzz targets and the fault matrix share: JUCE set up once for the process, JUCE
// assertions made into crashes that the fuzzer reports, and the checks' vocabulary.
namespace fuzz
{
    using Bytes = juce::Array<juce::uint8>;

    // Sets up JUCE on the calling thread, which becomes the message thread, once.
    void initialise();

    // Stops the run with the message, as a crash the fuzzer records with its input.
    [[noreturn]] void fail (const char* what);

    inline void check (bool condition, const char* what)
    {
        if (! condition)
            fail (what);
    }

    // Handles every message posted so far on the message thread, and what they post in turn,
    // without ever sleeping on an empty queue; false if they never ended.
    bool handlePostedMessages();

    // A dump of the right size around the data.
    Bytes framed (const Bytes& data);

    // Listens to every control of an engine and to the engine itself, and tells whether anything
    // was heard since the last reset.
    class Witness final : public Control::Listener, public ZUEditorEngine::Listener
    {
    public:
        explicit Witness (ZUEditorEngine& engine);
        ~Witness() override;

        void parameterChanged (juce::String, int) override { ++heard; }
        void midiCommunicationFailed (const juce::String&) override { ++failures; }
        void presetFileError (const juce::String&) override { ++failures; }

        int heard = 0, failures = 0;

    private:
        ZUEditorEngine& engine;
    };
}
