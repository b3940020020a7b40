#include "SimulatedController.h"

#include "ManufacturerId.h"

namespace
{
    using ZU49Product::productId;

    bool hasControllerHeader (const juce::uint8* data, int size)
    {
        return size >= 10 && data[0] == 0xf0 && data[1] == manufacturerId[0] && data[2] == manufacturerId[1]
            && data[3] == manufacturerId[2] && data[4] == 0x00 && data[5] == productId && data[size - 1] == 0xf7;
    }

    bool allDataBytesAre7Bit (const juce::uint8* data, int size)
    {
        for (int i = 1; i < size - 1; ++i)
            if (data[i] >= 0x80)
                return false;

        return true;
    }
}

SimulatedController::SimulatedController (VirtualMidiPortSet& portSet, const juce::String& deviceName)
    : ports (portSet), name (deviceName)
{
    inputId = ports.addInputDevice (name);
    outputId = ports.addOutputDevice (name, [this] (const juce::MidiMessage& m) { receive (m); });
    replyThread = std::thread ([this] { sendReplies(); });
}

SimulatedController::~SimulatedController()
{
    {
        const std::lock_guard<std::mutex> sl (lock);
        quit = true;
    }

    wake.notify_all();
    replyThread.join();
    unplug();
}

juce::String SimulatedController::getInputIdentifier() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return inputId;
}

juce::String SimulatedController::getOutputIdentifier() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return outputId;
}

void SimulatedController::unplug()
{
    const std::lock_guard<std::mutex> sl (lock);

    if (! plugged)
        return;

    plugged = false;
    pending.clear();
    ports.removeDevice (outputId);
    ports.removeDevice (inputId);
    idle.notify_all();
}

void SimulatedController::plugBackIn()
{
    const std::lock_guard<std::mutex> sl (lock);

    if (plugged)
        return;

    plugged = true;
    inputId = ports.addInputDevice (name);
    outputId = ports.addOutputDevice (name, [this] (const juce::MidiMessage& m) { receive (m); });
}

void SimulatedController::setBehaviour (Behaviour newBehaviour)
{
    const std::lock_guard<std::mutex> sl (lock);
    behaviour = std::move (newBehaviour);
}

void SimulatedController::setPreset (int number, const juce::Array<juce::uint8>& data)
{
    const std::lock_guard<std::mutex> sl (lock);

    for (int i = 0; i < dataLength; ++i)
        presets[number][i] = data[i];
}

juce::Array<juce::uint8> SimulatedController::getPreset (int number) const
{
    const std::lock_guard<std::mutex> sl (lock);
    return juce::Array<juce::uint8> (presets[number], dataLength);
}

int SimulatedController::getReadRequestCount() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return readRequests;
}

int SimulatedController::getWriteCount() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return writes;
}

juce::Array<bool> SimulatedController::getSyncMessages() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return syncMessages;
}

juce::Array<juce::MemoryBlock> SimulatedController::getRejectedMessages() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return rejected;
}

void SimulatedController::holdReplies()
{
    const std::lock_guard<std::mutex> sl (lock);
    holding = true;
}

void SimulatedController::releaseReplies()
{
    {
        const std::lock_guard<std::mutex> sl (lock);
        holding = false;
    }

    wake.notify_all();
}

bool SimulatedController::waitUntilIdle (int timeoutMs)
{
    std::unique_lock<std::mutex> sl (lock);
    return idle.wait_for (sl, std::chrono::milliseconds (timeoutMs),
                          [this] { return (pending.empty() || holding) && ! sending; });
}

// Called on the thread that sends, as the controller's USB port would take it.
void SimulatedController::receive (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    const std::lock_guard<std::mutex> sl (lock);

    if (! hasControllerHeader (data, size) || ! allDataBytesAre7Bit (data, size))
    {
        rejected.add (juce::MemoryBlock (data, (size_t) size));
        return;
    }

    const int address = size >= 12 ? data[10] * 128 + data[11] : -1;
    const int preset = data[9];

    if (size == 13 && data[6] == 0x65 && data[7] == 0x00 && data[8] == 0x03)
    {
        ++readRequests;

        if (preset >= numPresets || address >= dataLength)
            return;

        const bool answered = (! behaviour.answers || behaviour.answers (address))
                           && ! (behaviour.dropEveryNth > 0 && (++repliesAskedFor % behaviour.dropEveryNth) == 0);

        std::vector<juce::Array<juce::uint8>> replies;

        if (answered)
        {
            juce::Array<juce::uint8> reply { 0xf0, manufacturerId[0], manufacturerId[1], manufacturerId[2], 0x00, productId,
                                             0x66, 0x00, 0x03, data[10], data[11], presets[preset][address], 0xf7 };
            if (behaviour.garble)
                behaviour.garble (reply);

            replies.assign (behaviour.duplicate ? 2 : 1, reply);
        }

        if (behaviour.shape)
            behaviour.shape (address, replies);

        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds (behaviour.delayMs);

        for (auto& r : replies)
            pending.push_back ({ std::move (r), due });

        if (! replies.empty())
            wake.notify_all();
    }
    else if (size == 14 && data[6] == 0x64 && data[7] == 0x00 && data[8] == 0x04)
    {
        ++writes;

        if (preset < numPresets && address < dataLength)
            presets[preset][address] = data[12];
    }
    else if (size == 12 && data[6] == 0x67 && data[7] == 0x00 && data[8] == 0x01 && data[9] == 0x01 && data[10] <= 1)
    {
        syncMessages.add (data[10] == 1);
    }
    else
    {
        rejected.add (juce::MemoryBlock (data, (size_t) size));
    }
}

void SimulatedController::sendReplies()
{
    std::unique_lock<std::mutex> sl (lock);

    for (;;)
    {
        wake.wait (sl, [this] { return quit || (! pending.empty() && ! holding); });

        if (quit)
            return;

        auto reply = pending.front();

        if (reply.due > std::chrono::steady_clock::now())
        {
            wake.wait_until (sl, reply.due, [this] { return quit; });
            continue;
        }

        pending.pop_front();
        sending = true;
        const auto to = inputId;
        sl.unlock();
        ports.deliver (to, juce::MidiMessage (reply.bytes.getRawDataPointer(), reply.bytes.size(), 0.0));
        sl.lock();
        sending = false;

        if (behaviour.gapMs > 0)
            wake.wait_for (sl, std::chrono::milliseconds (behaviour.gapMs), [this] { return quit; });

        if (pending.empty())
            idle.notify_all();
    }
}
