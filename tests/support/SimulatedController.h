#pragma once

#include "VirtualMidiPortSet.h"
#include "ZU49Product.h"

#include <condition_variable>
#include <deque>
#include <thread>

// A ZU49 behind virtual MIDI devices: it keeps 25 presets, answers each read request from its
// memory, stores each write and records sync messages, like the real controller. Replies go out on
// the controller's own thread, as a driver's would. On request it drops, duplicates, delays or
// garbles replies, or answers only some addresses.
class SimulatedController
{
public:
    static constexpr int numPresets = 25;
    static constexpr int dataLength = ZU49Product::dataLength;

    struct Behaviour
    {
        std::function<bool (int address)> answers;              // null: every address
        int dropEveryNth = 0;                                    // 0: none dropped
        bool duplicate = false;                                  // each reply sent twice
        int delayMs = 0;                                         // before each reply goes out
        int gapMs = 0;                                           // between two replies, a slow line
        std::function<void (juce::Array<juce::uint8>& reply)> garble;   // changes a reply in place
        // Last of all, what goes out for one request: given the replies so far (none when the
        // request was not answered), it may drop, repeat, change or add replies, or keep some back
        // to send with a later request's.
        std::function<void (int address, std::vector<juce::Array<juce::uint8>>& replies)> shape;
    };

    // Plugs in an input and an output device called name (the editor's ends of the cable).
    SimulatedController (VirtualMidiPortSet& ports, const juce::String& name = "ZU49");
    ~SimulatedController();

    juce::String getInputIdentifier() const;    // the editor reads from it
    juce::String getOutputIdentifier() const;   // the editor writes to it

    // Pulls the cable: both devices vanish, with the replies on their way. Plugged back in, they
    // return under the same name and new identifiers, as a USB device does.
    void unplug();
    void plugBackIn();

    void setBehaviour (Behaviour newBehaviour);
    void setPreset (int number, const juce::Array<juce::uint8>& data);
    juce::Array<juce::uint8> getPreset (int number) const;

    int getReadRequestCount() const;
    int getWriteCount() const;
    juce::Array<bool> getSyncMessages() const;     // true for external
    // Messages it could not take: a foreign header, a data byte of 0x80 or more, an unknown command.
    juce::Array<juce::MemoryBlock> getRejectedMessages() const;

    // While held, replies wait instead of going out (a controller still busy with them); on
    // release they go out in the order they were asked for.
    void holdReplies();
    void releaseReplies();

    // Waits until every reply asked for so far has gone out, but for those held.
    bool waitUntilIdle (int timeoutMs = 20000);

private:
    struct PendingReply { juce::Array<juce::uint8> bytes; std::chrono::steady_clock::time_point due; };

    void receive (const juce::MidiMessage& message);
    void sendReplies();

    VirtualMidiPortSet& ports;
    const juce::String name;
    juce::String inputId, outputId;
    bool plugged = true;

    mutable std::mutex lock;
    std::condition_variable wake, idle;
    std::deque<PendingReply> pending;
    bool sending = false, holding = false, quit = false;
    Behaviour behaviour;
    juce::uint8 presets[numPresets][dataLength] {};
    int readRequests = 0, writes = 0, repliesAskedFor = 0;
    juce::Array<bool> syncMessages;
    juce::Array<juce::MemoryBlock> rejected;

    std::thread replyThread;
};
