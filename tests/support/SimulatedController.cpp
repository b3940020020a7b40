/*
 * Plays the hardware end of the MIDI cable. A message from the editor enters receive() on the
 * sending thread, which updates the presets and counters and queues replies; a second thread, in
 * sendReplies(), takes them from the queue and delivers them to the input device. One mutex guards
 * the state the two threads share. The condition variable wake rouses the reply thread, while idle
 * tells waitUntilIdle() that the queue has run empty.
 */
#include "SimulatedController.h"

#include "ZUSysExProtocol.h"

namespace
{
    const ZUSysExProtocol protocol { ZU49Product::productId };
}

SimulatedController::SimulatedController (VirtualMidiPortSet& portSet, const juce::String& deviceName)
    : ports (portSet), name (deviceName)
{
    inputId = ports.addInputDevice (name);
    outputId = ports.addOutputDevice (name, [this] (const juce::MidiMessage& m) { receive (m); });
    // Started last, since the thread reads inputId and the queue at once. It and the receiver
    // above hold this pointer, so the object must stay where it is.
    replyThread = std::thread ([this] { sendReplies(); });
}

SimulatedController::~SimulatedController()
{
    {
        // Setting quit under the lock keeps the reply thread from missing it between testing its
        // condition and going to sleep. The lock is released before join(), because the thread
        // needs it to wake and leave.
        const std::lock_guard<std::mutex> sl (lock);
        quit = true;
    }

    wake.notify_all();
    replyThread.join();
    unplug();
}

juce::String SimulatedController::getInputIdentifier() const
{
    // The identifiers change in plugBackIn(), so a copy is taken under the lock.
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

    // A second call returns above, so the destructor can unplug a controller that a test has
    // already unplugged. Clearing the queue may leave nothing to wait for, hence the notice to
    // idle.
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
    // Replies already queued keep their bytes and due time; the new gapMs applies from the next
    // gap on. The count behind dropEveryNth carries on.
    behaviour = std::move (newBehaviour);
}

void SimulatedController::setPreset (int number, const juce::Array<juce::uint8>& data)
{
    const std::lock_guard<std::mutex> sl (lock);

    // The number must be 0 to 24. JUCE's Array gives 0 past its end, so short data is filled up
    // with zeros.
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
    // A reply leaves the queue before it is delivered, so an empty queue is not enough: sending
    // covers the one still being handed over.
    return idle.wait_for (sl, std::chrono::milliseconds (timeoutMs),
                          [this] { return (pending.empty() || holding) && ! sending; });
}

// Called on the thread that sends, as the controller's USB port would take it.
void SimulatedController::receive (const juce::MidiMessage& message)
{
    // Held to the end, also while the answers, garble and shape functions run, so these must not
    // call the controller's own locking methods.
    const std::lock_guard<std::mutex> sl (lock);

    if (const auto request = protocol.parseReadRequest (message))
    {
        ++readRequests;
        const int address = request->address;

        // Such a request has been counted but gets silence, and neither the drop count nor shape
        // sees it.
        if (request->presetNumber >= numPresets || address >= dataLength)
            return;

        // Addresses refused by answers do not advance the drop count. With dropEveryNth at 3, the
        // 3rd, 6th and 9th of the others go unanswered.
        const bool answered = (! behaviour.answers || behaviour.answers (address))
                           && ! (behaviour.dropEveryNth > 0 && (++repliesAskedFor % behaviour.dropEveryNth) == 0);

        std::vector<juce::Array<juce::uint8>> replies;

        if (answered)
        {
            auto reply = protocol.readReply (address, presets[request->presetNumber][address]);

            if (behaviour.garble)
                behaviour.garble (reply);

            replies.assign (behaviour.duplicate ? 2 : 1, reply);
        }

        // Called even with no replies, so that it can add some of its own.
        if (behaviour.shape)
            behaviour.shape (address, replies);

        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds (behaviour.delayMs);

        for (auto& r : replies)
            pending.push_back ({ std::move (r), due });

        if (! replies.empty())
            wake.notify_all();
    }
    else if (const auto write = protocol.parseWrite (message))
    {
        ++writes;

        if (write->presetNumber < numPresets && write->address < dataLength)
            presets[write->presetNumber][write->address] = write->value;
    }
    else if (const auto external = protocol.parseSyncMode (message))
    {
        syncMessages.add (*external);
    }
    else
    {
        // A foreign header, a data byte of 0x80 or more, a wrong length or an unknown command.
        rejected.add (juce::MemoryBlock (message.getRawData(), (size_t) message.getRawDataSize()));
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

        // Copied, not yet removed: the waits below release the lock, and unplug() may clear the
        // queue or holdReplies() may begin meanwhile. Starting the loop again checks all of that
        // afresh.
        auto reply = pending.front();

        if (reply.due > std::chrono::steady_clock::now())
        {
            wake.wait_until (sl, reply.due, [this] { return quit; });
            continue;
        }

        pending.pop_front();
        sending = true;
        const auto to = inputId;
        // Delivered without the lock, since a callback that sends its next request at once comes
        // back into receive(), which takes it. The identifier was copied beforehand because
        // replugging changes it.
        sl.unlock();
        ports.deliver (to, juce::MidiMessage (reply.bytes.getRawDataPointer(), reply.bytes.size(), 0.0));
        sl.lock();
        sending = false;

        if (behaviour.gapMs > 0)
            wake.wait_for (sl, std::chrono::milliseconds (behaviour.gapMs), [this] { return quit; });

        // Tested after the gap, so requests that arrived during it count as well.
        if (pending.empty())
            idle.notify_all();
    }
}
