#pragma once

#include "MidiPortSet.h"
#include "TransferClock.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

// MIDI devices that exist only in the test: they appear, vanish, share names and fail to open on
// request. What the program sends to an output device goes to that device's receiver; what the
// test delivers to an input device reaches every started port open on it, on the test's thread.
// Every message sent to an output device is logged with the time it was sent, on the clock given.
class VirtualMidiPortSet final : public MidiPortSet
{
public:
    using Receiver = std::function<void (const juce::MidiMessage&)>;

    struct SentMessage
    {
        double time;
        juce::MidiMessage message;
    };

    // The clock must outlive the port set.
    explicit VirtualMidiPortSet (TransferClock& clock = TransferClock::system());
    ~VirtualMidiPortSet() override;

    // Each returns the new device's identifier; names need not be unique.
    juce::String addInputDevice (const juce::String& name);
    juce::String addOutputDevice (const juce::String& name, Receiver receiver);
    // Unplugs the device: it is no longer listed, and its open ports carry nothing.
    void removeDevice (const juce::String& identifier);
    void setOpenFails (const juce::String& identifier, bool shouldFail);

    // Runs on the calling thread, as a driver's callback would.
    void deliver (const juce::String& inputIdentifier, const juce::MidiMessage& message);

    // The messages sent so far to an output device that is still plugged in, in order.
    std::vector<SentMessage> getSentMessages (const juce::String& outputIdentifier) const;

    int getOpenAttempts (const juce::String& identifier) const;
    int getOpenPortCount (const juce::String& identifier) const;
    // Identifiers of the devices whose ports were closed, in the order they closed.
    juce::StringArray getCloseLog() const;

    juce::Array<juce::MidiDeviceInfo> getInputDevices() override;
    juce::Array<juce::MidiDeviceInfo> getOutputDevices() override;
    std::unique_ptr<InputPort> openInput (const juce::MidiDeviceInfo& device, juce::MidiInputCallback& callback) override;
    std::unique_ptr<OutputPort> openOutput (const juce::MidiDeviceInfo& device) override;

private:
    struct Endpoint;
    struct Device;
    class VirtualInputPort;
    class VirtualOutputPort;

    juce::Array<juce::MidiDeviceInfo> listDevices (bool inputs);
    std::shared_ptr<Device> findDevice (const juce::String& identifier) const;
    void noteClosed (const juce::String& identifier);
    void noteSent (Device& device, const juce::MidiMessage& message);

    TransferClock& clock;
    mutable std::mutex lock;
    std::vector<std::shared_ptr<Device>> devices;   // in the order they were plugged in
    juce::StringArray closeLog;
    int nextId = 1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VirtualMidiPortSet)
};
