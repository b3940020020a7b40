/*
 * Holds the preset being edited as controls grouped by kind, and moves it between them, the
 * controller and files. Callers reach a control by kind and index. A read sends one request per
 * data byte, collects the replies from the driver's thread through a queue, and applies the buffer
 * once each address has one agreed value; a timer repeats attempts that stay incomplete. A write
 * and a file save both start from createPresetDump, while a read and a file load both end in
 * applyPresetData. Transfers are paced and block the message thread while their messages go out.
 */
#include "ZUEditorEngine.h"

#include "ZUControlsToMidiDin.h"
#include "ZUKeybed.h"
#include "ZUKnob.h"
#include "ZUPad.h"
#include "ZUPresetFile.h"
#include "ZUPresetName.h"
#include "ZURollMode.h"
#include "ZUSustain.h"
#include "ZUSwitch.h"
#include "ZUTransport.h"
#include "ZUWheels.h"
#include "ZU49Product.h"

#include <cmath>
#include <iostream>

namespace
{
    constexpr int highestPresetNumber = 24;
    using Layout = ZU49Product::PresetLayout;
}

// Brings accepted read replies from the MIDI driver's thread to the message thread, where all of
// the read state lives. Pending replies are dropped with the engine.
class ZUEditorEngine::ReplyQueue final : private juce::AsyncUpdater
{
public:
    explicit ReplyQueue (ZUEditorEngine& owner) : engine (owner) {}
    ~ReplyQueue() override { cancelPendingUpdate(); }

    // Runs on the driver's thread. The reply is in the list before the update is triggered, and
    // triggers that come before the update runs merge into one, so a batch can hold many replies.
    void push (int address, juce::uint8 value)
    {
        {
            const juce::ScopedLock sl (lock);
            pending.add ({ address, value });
        }

        triggerAsyncUpdate();
    }

private:
    struct Reply { int address; juce::uint8 value; };

    void handleAsyncUpdate() override
    {
        juce::Array<Reply> replies;

        {
            // Swapping the list out keeps the lock short: the driver's thread can go on pushing
            // while the batch is handled.
            const juce::ScopedLock sl (lock);
            replies.swapWith (pending);
        }

        for (const auto& reply : replies)
            engine.handleReadReply (reply.address, reply.value);

        // Only after the whole batch: a stranger's reply that fills the last gap is mostly
        // followed at once by the controller's own, which shows the clash.
        engine.applyReadIfComplete();
    }

    ZUEditorEngine& engine;
    juce::CriticalSection lock;
    juce::Array<Reply> pending;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReplyQueue)
};

//==============================================================================
ZUEditorEngine::ZUEditorEngine (const juce::uint8& product, MidiManager& manager, const juce::String& wildcard,
                                const juce::uint8& maxSplitPoint, const juce::uint8& maxOctave,
                                const int& numKnobs, const int& numPads, const int& numSwitches)
    : midiManager (&manager),
      productId (product),
      protocol (productId),
      dumpSize (Layout { numKnobs, numPads, numSwitches }.dumpSize()),
      presetFileWildcard (wildcard),
      replyQueue (std::make_unique<ReplyQueue> (*this))
{
    // The offsets depend on the counts. With 12 knobs, 16 pads and 36 switches, the knobs start at
    // 55, the pads at 55 + 60 = 115, the switches at 195 and the DIN flags at 375, and the data
    // ends at 385.
    const Layout layout { numKnobs, numPads, numSwitches };

    controlsByType[presetName].add (new ZUPresetName());
    controlsByType[keybed].add (new ZUKeybed (Layout::keybed, maxSplitPoint, maxOctave));
    controlsByType[rollMode].add (new ZURollMode (Layout::rollMode));

    for (int i = 0; i < ZU49Product::numTransportButtons; ++i)
        controlsByType[transport].add (new ZUTransport (layout.transportButton (i)));

    controlsByType[wheels].add (new ZUWheels (Layout::wheels));
    controlsByType[sustain].add (new ZUSustain (Layout::sustain));

    for (int i = 0; i < numKnobs; ++i)
        controlsByType[knobs].add (new ZUKnob (layout.knob (i)));

    for (int i = 0; i < numPads; ++i)
        controlsByType[pads].add (new ZUPad (layout.pad (i)));

    for (int i = 0; i < numSwitches; ++i)
        controlsByType[switches].add (new ZUSwitch (layout.switchAt (i)));

    controlsByType[controlsToMidiDin].add (new ZUControlsToMidiDin (layout.controlsToMidiDin()));
}

ZUEditorEngine::~ZUEditorEngine()
{
    // The timer goes first, so that no new attempt starts during teardown. replyQueue still exists
    // while the listener is removed, so a delivery in progress can finish its push.
    stopTimer();
    // Waits for a delivery in progress on the driver's thread; none reaches this engine afterwards.
    midiManager->removeListener (this);
}

//==============================================================================
void ZUEditorEngine::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void ZUEditorEngine::removeListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.remove (listener);
}

Control* ZUEditorEngine::findControl (int controlType, int index)
{
    // Uses find because operator[] would add an empty entry for an unknown kind. On a null result
    // the callers below do nothing or answer 0.
    const auto kind = controlsByType.find (controlType);

    if (kind == controlsByType.end() || ! juce::isPositiveAndBelow (index, kind->second.size()))
        return nullptr;

    return kind->second.getUnchecked (index);
}

void ZUEditorEngine::addControlListener (Control::Listener* listener, const int& controlType)
{
    if (auto* control = findControl (controlType, 0))
        control->addListener (listener);
}

void ZUEditorEngine::addControlListener (Control::Listener* listener, const int& controlType, const juce::uint8& index)
{
    if (auto* control = findControl (controlType, index))
        control->addListener (listener);
}

void ZUEditorEngine::addTransportListener (Control::Listener* listener, const int& controlType, const int& index)
{
    if (controlType != transport)
        return;

    if (auto* control = findControl (controlType, index))
        control->addListener (listener);
}

void ZUEditorEngine::setParameter (const int& controlType, const juce::String& name, const juce::uint8& value, bool notify)
{
    if (auto* control = findControl (controlType, 0))
        control->setParameter (name, value, notify);
}

void ZUEditorEngine::setControlParameter (const int& controlType, const juce::uint8& index, const juce::String& name,
                                          const juce::uint8& value, bool notify)
{
    if (auto* control = findControl (controlType, index))
        control->setParameter (name, value, notify);
}

void ZUEditorEngine::setTransportParameter (const int& controlType, const int& index, const juce::String& name,
                                            const juce::uint8& value, bool notify)
{
    if (controlType != transport)
        return;

    if (auto* control = findControl (controlType, index))
        control->setParameter (name, value, notify);
}

juce::uint8 ZUEditorEngine::getParameterMinimum (const int& controlType, const juce::String& name)
{
    if (auto* control = findControl (controlType, 0))
        return control->getMinValue (name);

    return 0;
}

juce::uint8 ZUEditorEngine::getParameterMaximum (const int& controlType, const juce::String& name)
{
    if (auto* control = findControl (controlType, 0))
        return control->getMaxValue (name);

    return 0;
}

void ZUEditorEngine::removeControlListener (Control::Listener* listener)
{
    for (auto& kind : controlsByType)
        for (auto* control : kind.second)
            control->removeListener (listener);
}

//==============================================================================
void ZUEditorEngine::send (const juce::Array<juce::uint8>& bytes)
{
    midiManager->sendMessage (juce::MidiMessage (bytes.getRawDataPointer(), bytes.size(), 0.0));
}

void ZUEditorEngine::sendPaced (int count, int pauseMs, std::function<juce::Array<juce::uint8> (int index)> messageAt)
{
    // Each deadline counts from the moment the message before had gone, so no gap is ever short
    // of the pause, and waiting on deadlines rather than sleeping keeps the overshoot small.
    // The next message is built while waiting.
    auto& time = clock();
    auto message = count > 0 ? messageAt (0) : juce::Array<juce::uint8>();

    for (int i = 0; i < count; ++i)
    {
        send (message);
        const auto deadline = time.now() + pauseMs;

        if (i + 1 < count)
            message = messageAt (i + 1);

        // The pause follows the last message too, so whatever is sent next keeps its distance. At
        // 2 ms, 385 messages take at least 770 ms.
        time.waitUntil (deadline);
    }
}

void ZUEditorEngine::getPresetFromHardware (juce::uint8 number)
{
    // A running timer means a read is still under way, and a second one would overwrite its
    // buffers.
    if (isTimerRunning() || number > highestPresetNumber)
        return;

    // Listening starts before the first request, since replies can arrive while later requests are
    // still going out.
    midiManager->addListener (this);

    retryCount = 0;
    presetNumber = number;
    receivedCount = 0;
    attemptSpoiled = false;
    readApplied = false;

    std::cout << "number of gets : " << receivedCount << "\r\n"
              << "starting get\r\n" << std::flush;

    requestPresetBytes (presetNumber);
}

void ZUEditorEngine::requestPresetBytes (const juce::uint8& number)
{
    if (number > highestPresetNumber || readApplied)
        return;

    // Each attempt starts from nothing: whatever an incomplete or spoiled attempt had gathered is
    // thrown away and asked for again.
    receiveBuffer.clearQuick();
    receiveBuffer.insertMultiple (0, 0, dataLength());
    addressReceived.clearQuick();
    addressReceived.insertMultiple (0, false, dataLength());
    receivedCount = 0;
    attemptSpoiled = false;

    // The message thread is busy in here, so replies to these requests wait in the queue and are
    // counted after the call has returned.
    sendPaced (dataLength(), pacing.readRequestPauseMs, [&] (int address) { return protocol.readRequest (number, address); });

    // The time-out runs from the last request on.
    timeoutDeadline = clock().now() + pacing.readTimeoutMs;
    // The running timer also marks the read as busy for getPresetFromHardware.
    startTimer (pacing.readTimeoutMs);
}

void ZUEditorEngine::midiMessageReceived (const juce::MidiMessage& message)
{
    // Runs on the driver's thread, so it only parses and queues; the buffers and counters are left
    // to the message thread.
    if (const auto reply = ZUSysExProtocol::parseReadReply (message))
        replyQueue->push (reply->address, reply->value);
}

void ZUEditorEngine::handleReadReply (int address, juce::uint8 value)
{
    // Replies past the preset, and any after the read completed, are ignored; a repeated address
    // counts once.
    if (readApplied || ! juce::isPositiveAndBelow (address, addressReceived.size()))
        return;

    // If address 5 brings 10 and then 10 again, nothing changes; 10 and then 12 spoils the
    // attempt, and a later 10 does not mend it.
    if (addressReceived[address])
    {
        // Two values for one address: another reader's replies share the cable (another window's
        // read, another device), and nothing in a reply tells whose it is. The attempt is not
        // applied; its time-out asks again.
        attemptSpoiled = attemptSpoiled || receiveBuffer[address] != value;
    }
    else
    {
        receiveBuffer.set (address, value);
        addressReceived.set (address, true);
        // Counts addresses, not replies, so it reaches the data length only when no gap is left.
        ++receivedCount;
    }
}

void ZUEditorEngine::applyReadIfComplete()
{
    // A spoiled attempt leaves the timer running even with every address filled, and that is what
    // leads to the next try.
    if (readApplied || receivedCount != dataLength() || attemptSpoiled)
        return;

    // Set before the controls announce their values, so late or repeated replies can no longer
    // alter the buffer.
    readApplied = true;
    stopTimer();

    applyPresetData (receiveBuffer);
}

void ZUEditorEngine::timerCallback()
{
    // JUCE's timer thread may count time from before the timer was started and fire early; the
    // transfer's clock decides.
    const auto remainingMs = timeoutDeadline - clock().now();

    if (remainingMs > 0)
    {
        // Rounded up so that the timer does not aim just short of the deadline: 12.3 ms left gives
        // 13.
        startTimer (juce::jmax (1, (int) std::ceil (remainingMs)));
        return;
    }

    stopTimer();

    // Counts of 0 to 7 allow a repeat, so the first attempt is followed by up to eight more, and
    // the ninth time-out reports the failure.
    if (retryCount <= 7)
    {
        ++retryCount;
        requestPresetBytes (presetNumber);
        return;
    }

    retryCount = 0;
    midiManager->removeListener (this);
    addressReceived.clearQuick();   // replies still on their way to the message thread count nowhere
    listeners.call ([] (Listener& l) { l.midiCommunicationFailed ({}); });
}

bool ZUEditorEngine::portsOpenOrReport()
{
    if (midiManager->isInputOpen() && midiManager->isOutputOpen())
        return true;

    listeners.call ([] (Listener& l) { l.midiCommunicationFailed ({}); });
    return false;
}

bool ZUEditorEngine::sendPresetToHardware (const juce::uint8& number)
{
    if (! portsOpenOrReport())
        return false;

    // Bytes from a file may have the high bit set; the messages carry their low seven bits.
    const auto data = ZUSysExProtocol::presetData (createPresetDump (number));

    sendPaced (data.size(), pacing.writeMessagePauseMs, [&] (int address)
    {
        return protocol.write (number, address, data.getUnchecked (address));
    });

    // True says that both ports are open, not that the controller has confirmed the writes.
    return midiManager->isInputOpen() && midiManager->isOutputOpen();
}

void ZUEditorEngine::sendSyncMode (bool external)
{
    if (! portsOpenOrReport())
        return;

    send (protocol.syncMode (external));
}

//==============================================================================
juce::Array<juce::uint8> ZUEditorEngine::createPresetDump (int number)
{
    // Each control adds its full slice, so a byte's place in data has to match the offset the
    // constructor gave its control.
    juce::Array<juce::uint8> data;

    // The order of the offsets, which is not the order of the types.
    for (int type : { presetName, keybed, rollMode, transport, wheels, sustain, knobs, pads, switches, controlsToMidiDin })
        for (auto* control : controlsByType[type])
            data.addArray (control->getBytes());

    return protocol.presetDump (number, data);
}

void ZUEditorEngine::applyPresetDump (const juce::Array<juce::uint8>& dump)
{
    applyPresetData (ZUSysExProtocol::presetData (dump));
}

void ZUEditorEngine::applyPresetData (const juce::Array<juce::uint8>& data)
{
    // The kinds may come in any order here because each control cuts out its own slice by offset.
    // Listeners are told control by control, so one that looks at another control may still find
    // the old preset there.
    for (auto& kind : controlsByType)
        for (auto* control : kind.second)
            control->loadFromDump (data);
}

void ZUEditorEngine::loadPresetData (const juce::Array<juce::uint8>& dump)
{
    // A dump of any other length is ignored without a report; for 12 knobs, 16 pads and 36
    // switches it must have 396 bytes.
    if (dump.size() == dumpSize)
        applyPresetDump (dump);
}

bool ZUEditorEngine::savePresetFile (const juce::File& file)
{
    return ZUPresetFile::save (file, createPresetDump (0));
}

bool ZUEditorEngine::loadPresetFile (const juce::File& file)
{
    const auto dump = ZUPresetFile::load (file, dumpSize);

    // The controls are touched only once the file has yielded a dump, so a failed load leaves the
    // edited preset as it was.
    if (! dump)
        return false;

    applyPresetDump (*dump);
    return true;
}

juce::String ZUEditorEngine::getPresetFileWildcard()
{
    return presetFileWildcard;
}

void ZUEditorEngine::setPacing (const Pacing& newPacing)
{
    pacing = newPacing;
}
