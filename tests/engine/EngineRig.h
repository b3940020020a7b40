#pragma once

#include "MidiManager.h"
#include "SimulatedController.h"
#include "ZUEditorEngine.h"

#include <juce_events/juce_events.h>

// Runs the message loop until the condition holds or the time is up.
inline bool pumpUntil (std::function<bool()> condition, int timeoutMs = 10000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
    }

    return true;
}

inline void pumpFor (int ms)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
}

struct RecordingEngineListener final : ZUEditorEngine::Listener
{
    void midiCommunicationFailed (const juce::String& message) override { failures.add (message); }
    void presetFileError (const juce::String& fileName) override { fileErrors.add (fileName); }

    juce::StringArray failures, fileErrors;
};

// The preset data (without header and end byte) of an engine.
inline juce::Array<juce::uint8> presetData (ZUEditorEngine& engine)
{
    auto dump = engine.createPresetDump (0);
    dump.removeRange (0, 10);
    dump.removeLast();
    return dump;
}

// A dump of the right size whose data bytes follow a pattern of the test's.
inline juce::Array<juce::uint8> dumpWithData (std::function<juce::uint8 (int position)> byteAt)
{
    juce::Array<juce::uint8> dump { 0xf0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09 };
    for (int i = 0; i < 385; ++i)
        dump.add (byteAt (i));
    dump.add (0xf7);
    return dump;
}

// An editor's engine wired to a simulated controller through virtual MIDI devices. Members go in
// reverse order: the engine first, the manager after the controller has stopped talking.
struct EngineRig
{
    // Short pauses and time-out for the tests of logic; the pacing tests use the real ones.
    static ZUEditorEngine::Pacing fastPacing (int timeoutMs = 300) { return { 0, 0, timeoutMs }; }

    explicit EngineRig (ZUEditorEngine::Pacing pacing = fastPacing())
    {
        engine->setPacing (pacing);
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

    ZUEditorEngine::Ptr makeEngine()
    {
        return new ZUEditorEngine (0x3f, manager, "*.zu4", 48, 8, 12, 16, 36);
    }

    VirtualMidiPortSet ports;
    MidiManager manager { ports };
    SimulatedController controller { ports };
    RecordingEngineListener listener;
    ZUEditorEngine::Ptr engine = makeEngine();
};
