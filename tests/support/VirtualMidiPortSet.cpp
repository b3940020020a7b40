/*
 * Stands in for the system's MIDI devices with a list of named devices in memory. Sending through
 * an output port logs the message with the clock's time, then calls the device's receiver on the
 * same thread; deliver() goes the other way and calls the callbacks of the started input ports.
 * The set's mutex guards the device list and logs, and is not held while a receiver or callback
 * runs, so these may call back into the set. Ports refer to the set and must be closed before it
 * goes.
 */
#include "VirtualMidiPortSet.h"

#include <atomic>

// One open port. Its mutex is held through each delivery, so closing the port waits for a
// delivery in progress, as a real driver's port does.
struct VirtualMidiPortSet::Endpoint
{
    // Not recursive: a callback must not start or close its own port while it is handling a
    // message.
    std::mutex deliveryLock;
    // Not owned; it must outlive the open port.
    juce::MidiInputCallback* callback = nullptr;
    std::atomic<bool> started { false };
    std::atomic<bool> open { true };
};

struct VirtualMidiPortSet::Device
{
    juce::MidiDeviceInfo info;
    bool isInput = true;
    // Atomic because sendMessageNow() reads it without the set's lock.
    std::atomic<bool> plugged { true };
    bool openFails = false;
    int openAttempts = 0;
    Receiver receiver;
    std::vector<SentMessage> sent;
    // The port owns its endpoint. Entries of closed ports stay here expired and are skipped.
    std::vector<std::weak_ptr<Endpoint>> endpoints;
    std::vector<std::weak_ptr<bool>> outputs;   // alive flags of the open output ports
};

class VirtualMidiPortSet::VirtualInputPort final : public MidiPortSet::InputPort
{
public:
    VirtualInputPort (VirtualMidiPortSet& set, juce::String id, std::shared_ptr<Endpoint> e)
        : owner (set), identifier (std::move (id)), endpoint (std::move (e)) {}

    ~VirtualInputPort() override
    {
        {
            // Once this lock is obtained no callback is running, and a deliver() that had already
            // picked this endpoint finds open false and skips it. The lock is released before the
            // closing is logged.
            const std::lock_guard<std::mutex> sl (endpoint->deliveryLock);
            endpoint->open = false;
        }

        owner.noteClosed (identifier);
    }

    void start() override
    {
        const std::lock_guard<std::mutex> sl (endpoint->deliveryLock);
        // Messages delivered before this are dropped, not kept for later.
        endpoint->started = true;
    }

private:
    VirtualMidiPortSet& owner;
    juce::String identifier;
    std::shared_ptr<Endpoint> endpoint;
};

// Shares ownership of its device, so the port can still be used and closed after the device was
// removed from the set.
class VirtualMidiPortSet::VirtualOutputPort final : public MidiPortSet::OutputPort
{
public:
    VirtualOutputPort (VirtualMidiPortSet& set, std::shared_ptr<Device> d, std::shared_ptr<bool> alive)
        : owner (set), device (std::move (d)), aliveFlag (std::move (alive)) {}

    ~VirtualOutputPort() override
    {
        // Dropped before the log entry, so that whoever sees the entry no longer finds this port
        // in getOpenPortCount().
        aliveFlag.reset();
        owner.noteClosed (device->info.identifier);
    }

    void sendMessageNow (const juce::MidiMessage& message) override
    {
        // Logged before the receiver runs, so anything the receiver sends in turn comes later in
        // the log.
        owner.noteSent (*device, message);

        // An unplugged device swallows what is sent to it.
        if (device->plugged && device->receiver)
            device->receiver (message);
    }

private:
    VirtualMidiPortSet& owner;
    std::shared_ptr<Device> device;
    std::shared_ptr<bool> aliveFlag;
};

VirtualMidiPortSet::VirtualMidiPortSet (TransferClock& c) : clock (c) {}

VirtualMidiPortSet::~VirtualMidiPortSet() = default;

juce::String VirtualMidiPortSet::addInputDevice (const juce::String& name)
{
    const std::lock_guard<std::mutex> sl (lock);
    auto device = std::make_shared<Device>();
    // Inputs and outputs draw on one counter, so an identifier is not reused: a device added again
    // under its old name gets a new one.
    device->info = { name, "virtual-in-" + juce::String (nextId++) };
    devices.push_back (device);
    return device->info.identifier;
}

juce::String VirtualMidiPortSet::addOutputDevice (const juce::String& name, Receiver receiver)
{
    const std::lock_guard<std::mutex> sl (lock);
    auto device = std::make_shared<Device>();
    device->info = { name, "virtual-out-" + juce::String (nextId++) };
    device->isInput = false;
    device->receiver = std::move (receiver);
    devices.push_back (device);
    return device->info.identifier;
}

void VirtualMidiPortSet::removeDevice (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> sl (lock);

    for (auto it = devices.begin(); it != devices.end(); ++it)
    {
        if ((*it)->info.identifier == identifier)
        {
            (*it)->plugged = false;
            // Open ports are not closed by this, but lookups no longer find the device. Erasing
            // invalidates the iterator, so the loop must end here.
            devices.erase (it);
            return;
        }
    }
}

void VirtualMidiPortSet::setOpenFails (const juce::String& identifier, bool shouldFail)
{
    // findDevice() takes the set's lock itself, so it is called before locking here; the other
    // methods that look up a device keep this order too.
    if (auto device = findDevice (identifier))
    {
        const std::lock_guard<std::mutex> sl (lock);
        device->openFails = shouldFail;
    }
}

void VirtualMidiPortSet::deliver (const juce::String& inputIdentifier, const juce::MidiMessage& message)
{
    // The targets are gathered under the set's lock and called after its release. The shared
    // pointers keep each endpoint alive even if its port closes in between.
    std::vector<std::shared_ptr<Endpoint>> targets;

    {
        const std::lock_guard<std::mutex> sl (lock);

        for (auto& device : devices)
            if (device->isInput && device->info.identifier == inputIdentifier)
                for (auto& weak : device->endpoints)
                    if (auto endpoint = weak.lock())
                        targets.push_back (endpoint);
    }

    for (auto& endpoint : targets)
    {
        const std::lock_guard<std::mutex> sl (endpoint->deliveryLock);

        // Tested again under the endpoint's lock, as the port may have closed since the list was
        // made. The callback gets a null MidiInput, there being no real device.
        if (endpoint->open && endpoint->started)
            endpoint->callback->handleIncomingMidiMessage (nullptr, message);
    }
}

int VirtualMidiPortSet::getOpenAttempts (const juce::String& identifier) const
{
    const auto device = findDevice (identifier);
    const std::lock_guard<std::mutex> sl (lock);
    return device != nullptr ? device->openAttempts : 0;
}

int VirtualMidiPortSet::getOpenPortCount (const juce::String& identifier) const
{
    const auto device = findDevice (identifier);
    const std::lock_guard<std::mutex> sl (lock);

    if (device == nullptr)
        return 0;

    int count = 0;

    for (auto& weak : device->endpoints)
        if (auto endpoint = weak.lock())
            count += endpoint->open ? 1 : 0;

    // The flag's value is not read; whether it still exists tells if the port is open. Two outputs
    // opened and one closed count as 1.
    for (auto& weak : device->outputs)
        count += weak.expired() ? 0 : 1;

    return count;
}

void VirtualMidiPortSet::noteSent (Device& device, const juce::MidiMessage& message)
{
    // Read before the lock, so time spent waiting for it does not shift the stamp.
    const auto time = clock.now();
    const std::lock_guard<std::mutex> sl (lock);
    device.sent.push_back ({ time, message });
}

std::vector<VirtualMidiPortSet::SentMessage> VirtualMidiPortSet::getSentMessages (const juce::String& outputIdentifier) const
{
    const auto device = findDevice (outputIdentifier);
    const std::lock_guard<std::mutex> sl (lock);
    return device != nullptr ? device->sent : std::vector<SentMessage>();
}

juce::StringArray VirtualMidiPortSet::getCloseLog() const
{
    const std::lock_guard<std::mutex> sl (lock);
    return closeLog;
}

void VirtualMidiPortSet::noteClosed (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> sl (lock);
    closeLog.add (identifier);
}

juce::Array<juce::MidiDeviceInfo> VirtualMidiPortSet::listDevices (bool inputs)
{
    const std::lock_guard<std::mutex> sl (lock);
    juce::Array<juce::MidiDeviceInfo> result;

    for (auto& device : devices)
        if (device->isInput == inputs)
            result.add (device->info);

    return result;
}

juce::Array<juce::MidiDeviceInfo> VirtualMidiPortSet::getInputDevices()  { return listDevices (true); }
juce::Array<juce::MidiDeviceInfo> VirtualMidiPortSet::getOutputDevices() { return listDevices (false); }

// Must be called without the set's lock. The shared pointer keeps the device valid for the caller
// even if it is removed right afterwards.
std::shared_ptr<VirtualMidiPortSet::Device> VirtualMidiPortSet::findDevice (const juce::String& identifier) const
{
    const std::lock_guard<std::mutex> sl (lock);

    for (auto& device : devices)
        if (device->info.identifier == identifier)
            return device;

    return nullptr;
}

std::unique_ptr<MidiPortSet::InputPort> VirtualMidiPortSet::openInput (const juce::MidiDeviceInfo& info,
                                                                        juce::MidiInputCallback& callback)
{
    const auto device = findDevice (info.identifier);
    const std::lock_guard<std::mutex> sl (lock);

    if (device == nullptr || ! device->isInput)
        return nullptr;

    // A refused opening counts as an attempt; an unknown device or the wrong direction, turned
    // away above, does not.
    ++device->openAttempts;

    if (device->openFails)
        return nullptr;

    auto endpoint = std::make_shared<Endpoint>();
    // Set before the endpoint joins the list, so deliver() cannot meet one without a callback.
    endpoint->callback = &callback;
    device->endpoints.push_back (endpoint);
    return std::make_unique<VirtualInputPort> (*this, info.identifier, endpoint);
}

std::unique_ptr<MidiPortSet::OutputPort> VirtualMidiPortSet::openOutput (const juce::MidiDeviceInfo& info)
{
    const auto device = findDevice (info.identifier);
    const std::lock_guard<std::mutex> sl (lock);

    if (device == nullptr || device->isInput)
        return nullptr;

    ++device->openAttempts;

    if (device->openFails)
        return nullptr;

    // After the return the port is the sole owner of this flag, so closing the port makes the weak
    // entry expire.
    auto alive = std::make_shared<bool> (true);
    device->outputs.push_back (alive);
    return std::make_unique<VirtualOutputPort> (*this, device, alive);
}
