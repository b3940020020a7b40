/*
 * Declares the port set that lists and opens real MIDI devices. It holds no state of its own, so
 * each call asks JUCE anew and an opened port belongs to the caller.
 */
#pragma once

#include "MidiPortSet.h"

// The system's MIDI ports through JUCE (ALSA on Linux).
class JuceMidiPortSet final : public MidiPortSet
{
public:
    JuceMidiPortSet() = default;

    juce::Array<juce::MidiDeviceInfo> getInputDevices() override;
    juce::Array<juce::MidiDeviceInfo> getOutputDevices() override;
    std::unique_ptr<InputPort> openInput (const juce::MidiDeviceInfo& device, juce::MidiInputCallback& callback) override;
    std::unique_ptr<OutputPort> openOutput (const juce::MidiDeviceInfo& device) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JuceMidiPortSet)
};
