#pragma once

#include "MidiPortSet.h"

// The application's one MIDI input and one MIDI output, each chosen by device name. A port is
// re-opened when its device comes back and dropped when it goes (checked every second), and every
// incoming message is handed to the listeners.
class MidiManager : public juce::MidiInputCallback,
                    public juce::Timer
{
public:
    class MidiManagerListener
    {
    public:
        // Called on the MIDI driver's thread.
        virtual void midiMessageReceived (const juce::MidiMessage& message) = 0;
        virtual ~MidiManagerListener() = default;
    };

    // The system's ports through JUCE.
    MidiManager();
    // Ports from elsewhere (virtual devices in tests); the port set must outlive the manager.
    explicit MidiManager (MidiPortSet& portSet);

    ~MidiManager() override;
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void timerCallback() override;

    void setInputDevice (const juce::String& name);
    void setOutputDevice (const juce::String& name);
    juce::String getInputDeviceName();
    juce::String getOutputDeviceName();

    // False, sending nothing, when no output port is open.
    bool sendMessage (const juce::MidiMessage& message);
    bool isInputOpen();
    bool isOutputOpen();

    void addListener (MidiManagerListener* listener);
    void removeListener (MidiManagerListener* listener);

    bool isInputDeviceAvailable (const juce::String& name);
    bool isOutputDeviceAvailable (const juce::String& name);

    // The names of the devices the port set lists now, in its order, repeats kept: what the
    // device setup window offers. Message thread.
    juce::StringArray getInputDeviceNames();
    juce::StringArray getOutputDeviceNames();

private:
    std::unique_ptr<MidiPortSet> ownPorts;
    MidiPortSet& ports;

    juce::String inputName;
    juce::String outputName;
    juce::String inputIdentifier, outputIdentifier;   // of the devices the ports were opened on
    // The list's lock is held through each delivery on the driver's thread, so adding or removing
    // a listener on the message thread waits for a delivery in progress; a listener that has left
    // is never called again.
    juce::ListenerList<MidiManagerListener, juce::Array<MidiManagerListener*, juce::CriticalSection>> listeners;
    std::unique_ptr<MidiPortSet::InputPort> input;
    std::unique_ptr<MidiPortSet::OutputPort> output;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiManager)
};
