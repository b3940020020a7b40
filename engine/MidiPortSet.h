#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

// The system's MIDI ports as the MidiManager sees them: device lists, and ports opened from an
// entry of those lists. JuceMidiPortSet is the real one; tests put virtual devices behind it.
class MidiPortSet
{
public:
    // An open input port: it delivers nothing before start(), and its destructor returns only
    // once no delivery is running or will run.
    class InputPort
    {
    public:
        virtual ~InputPort() = default;
        virtual void start() = 0;
    };

    class OutputPort
    {
    public:
        virtual ~OutputPort() = default;
        virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
    };

    virtual ~MidiPortSet() = default;

    // Devices as the system lists them now, in the system's order; names may repeat.
    virtual juce::Array<juce::MidiDeviceInfo> getInputDevices() = 0;
    virtual juce::Array<juce::MidiDeviceInfo> getOutputDevices() = 0;

    // Null when the device cannot be opened. The callback gets complete messages on the driver's
    // thread, with a null source where no juce::MidiInput stands behind the port.
    virtual std::unique_ptr<InputPort> openInput (const juce::MidiDeviceInfo& device, juce::MidiInputCallback& callback) = 0;
    virtual std::unique_ptr<OutputPort> openOutput (const juce::MidiDeviceInfo& device) = 0;
};
