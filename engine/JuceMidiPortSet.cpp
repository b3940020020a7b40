/*
 * Wraps JUCE's MIDI ports in the small port interfaces that the MIDI manager works with. Opening
 * goes by a device's identifier, not its name, and hands back a wrapper that owns the JUCE port,
 * so dropping the wrapper closes it. An input delivers nothing until its wrapper is started.
 */
#include "JuceMidiPortSet.h"

namespace
{
    struct JuceInputPort final : MidiPortSet::InputPort
    {
        explicit JuceInputPort (std::unique_ptr<juce::MidiInput> p) : port (std::move (p)) {}
        void start() override { port->start(); }

        // juce::MidiInput stops its callbacks before it goes.
        std::unique_ptr<juce::MidiInput> port;
    };

    struct JuceOutputPort final : MidiPortSet::OutputPort
    {
        explicit JuceOutputPort (std::unique_ptr<juce::MidiOutput> p) : port (std::move (p)) {}
        void sendMessageNow (const juce::MidiMessage& message) override { port->sendMessageNow (message); }

        std::unique_ptr<juce::MidiOutput> port;
    };
}

juce::Array<juce::MidiDeviceInfo> JuceMidiPortSet::getInputDevices()
{
    return juce::MidiInput::getAvailableDevices();
}

juce::Array<juce::MidiDeviceInfo> JuceMidiPortSet::getOutputDevices()
{
    return juce::MidiOutput::getAvailableDevices();
}

std::unique_ptr<MidiPortSet::InputPort> JuceMidiPortSet::openInput (const juce::MidiDeviceInfo& device,
                                                                     juce::MidiInputCallback& callback)
{
    // JUCE answers a failed open with null. That is passed on as null, not as a wrapper, since the
    // wrappers use their port unchecked.
    if (auto port = juce::MidiInput::openDevice (device.identifier, &callback))
        return std::make_unique<JuceInputPort> (std::move (port));

    return nullptr;
}

std::unique_ptr<MidiPortSet::OutputPort> JuceMidiPortSet::openOutput (const juce::MidiDeviceInfo& device)
{
    if (auto port = juce::MidiOutput::openDevice (device.identifier))
        return std::make_unique<JuceOutputPort> (std::move (port));

    return nullptr;
}
