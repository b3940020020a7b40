/*
 * Keeps one input and one output port open on devices chosen by name, and passes incoming messages
 * to the listeners. The setters record the name and the device's identifier and open the port; a
 * one-second timer then compares both with the current device lists, drops dead ports and calls
 * the setters again to reopen them. Sending uses whatever output is open at that moment. Messages
 * arrive on the driver's thread, while the timer runs on the message thread.
 */
#include "MidiManager.h"
#include "JuceMidiPortSet.h"

namespace
{
    bool listsName (const juce::Array<juce::MidiDeviceInfo>& devices, const juce::String& name)
    {
        for (const auto& device : devices)
            if (device.name == name)
                return true;

        return false;
    }

    bool listsIdentifier (const juce::Array<juce::MidiDeviceInfo>& devices, const juce::String& identifier)
    {
        for (const auto& device : devices)
            if (device.identifier == identifier)
                return true;

        return false;
    }

    juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
    {
        juce::StringArray names;
        for (const auto& device : devices)
            names.add (device.name);

        return names;
    }
}

// ports refers to *ownPorts, so ownPorts has to be declared, and thus initialised, first.
MidiManager::MidiManager()
    : ownPorts (std::make_unique<JuceMidiPortSet>()), ports (*ownPorts)
{
    startTimer (1000);
}

MidiManager::MidiManager (MidiPortSet& portSet)
    : ports (portSet)
{
    startTimer (1000);
}

MidiManager::~MidiManager()
{
    stopTimer();
    output.reset();
    // Closing the input here, while the listener list still exists, ends the deliveries that use
    // the list.
    input.reset();
}

void MidiManager::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    listeners.call ([&] (MidiManagerListener& l) { l.midiMessageReceived (message); });
}

void MidiManager::timerCallback()
{
    // A port whose own device is no longer listed is dead, also when a device of its name is
    // back: it was unplugged and plugged in again between two checks.
    if (output != nullptr && ! listsIdentifier (ports.getOutputDevices(), outputIdentifier))
        output.reset();

    if (input != nullptr && ! listsIdentifier (ports.getInputDevices(), inputIdentifier))
        input.reset();

    // After a quick replug the port was dropped just above while its name is listed again, so this
    // same tick reopens it under the new identifier.
    if (isOutputDeviceAvailable (outputName))
    {
        if (output == nullptr)
            setOutputDevice (outputName);
    }
    else
    {
        output.reset();
    }

    if (isInputDeviceAvailable (inputName))
    {
        if (input == nullptr)
            setInputDevice (inputName);
    }
    else
    {
        input.reset();
    }
}

void MidiManager::setInputDevice (const juce::String& name)
{
    // Without this test, choosing the same device again would close and reopen a working port.
    if (input != nullptr && inputName == name)
        return;

    // A name that is not listed leaves the current port and the recorded name as they are.
    for (const auto& device : ports.getInputDevices())
    {
        if (device.name == name)
        {
            // Name and identifier are stored before the port is opened. If opening fails, input is
            // null and the next timer tick that finds the name listed tries again.
            inputName = name;
            inputIdentifier = device.identifier;
            input = ports.openInput (device, *this);

            if (input != nullptr)
                input->start();

            return;
        }
    }
}

void MidiManager::setOutputDevice (const juce::String& name)
{
    if (output != nullptr && outputName == name)
        return;

    // Of several devices with this name, the last one listed stays open.
    for (const auto& device : ports.getOutputDevices())
    {
        if (device.name == name)
        {
            outputName = name;
            outputIdentifier = device.identifier;
            output = ports.openOutput (device);
        }
    }
}

juce::String MidiManager::getInputDeviceName()
{
    return inputName;
}

juce::String MidiManager::getOutputDeviceName()
{
    return outputName;
}

bool MidiManager::sendMessage (const juce::MidiMessage& message)
{
    if (output == nullptr)
        return false;

    output->sendMessageNow (message);
    return true;
}

bool MidiManager::isInputOpen()
{
    return input != nullptr;
}

bool MidiManager::isOutputOpen()
{
    return output != nullptr;
}

void MidiManager::addListener (MidiManagerListener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void MidiManager::removeListener (MidiManagerListener* listener)
{
    if (listener != nullptr)
        listeners.remove (listener);
}

bool MidiManager::isInputDeviceAvailable (const juce::String& name)
{
    return listsName (ports.getInputDevices(), name);
}

bool MidiManager::isOutputDeviceAvailable (const juce::String& name)
{
    return listsName (ports.getOutputDevices(), name);
}

juce::StringArray MidiManager::getInputDeviceNames()
{
    return namesOf (ports.getInputDevices());
}

juce::StringArray MidiManager::getOutputDeviceNames()
{
    return namesOf (ports.getOutputDevices());
}
