#pragma once

#include "Control.h"
#include "ControlType.h"
#include "MidiManager.h"
#include "TransferClock.h"
#include "ZUSysExProtocol.h"

#include <functional>
#include <map>

// One preset of the controller and all traffic about it: the preset's controls, reading it from
// a slot of the controller (one request per data byte, with a time-out and retries), writing it
// to a slot, the sync mode, preset files, and the views' access to single parameters.
class ZUEditorEngine : public juce::ReferenceCountedObject,
                       public juce::Timer,
                       public MidiManager::MidiManagerListener
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZUEditorEngine>;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        // The engine gave up a read, or refused a write or a sync command; message is empty.
        virtual void midiCommunicationFailed (const juce::String& message) = 0;
        // Called by the editor window on itself when a preset file was refused.
        virtual void presetFileError (const juce::String& fileName) = 0;
    };

    // The protocol's pacing: the least time between two messages of a read or a write, and the
    // read time-out. The program never changes it; tests give it a clock of their own.
    struct Pacing
    {
        int readRequestPauseMs = 3;
        int writeMessagePauseMs = 8;
        int readTimeoutMs = 2000;
        TransferClock* clock = nullptr;   // null: the system's; not owned, outlives the engine
    };

    ZUEditorEngine (const juce::uint8& productId, MidiManager& midiManager, const juce::String& presetFileWildcard,
                    const juce::uint8& maxSplitPoint, const juce::uint8& maxOctave,
                    const int& numKnobs, const int& numPads, const int& numSwitches);

    ~ZUEditorEngine() override;
    void timerCallback() override;
    // Called on the MIDI driver's thread: accepted replies are queued for the message thread.
    void midiMessageReceived (const juce::MidiMessage& message) override;

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    // Parameter access for the views. A type or index that reaches no control does nothing and
    // answers 0.
    void addControlListener (Control::Listener* listener, const int& controlType);
    void addControlListener (Control::Listener* listener, const int& controlType, const juce::uint8& index);
    void addTransportListener (Control::Listener* listener, const int& controlType, const int& index);
    void setParameter (const int& controlType, const juce::String& name, const juce::uint8& value, bool notify);
    void setControlParameter (const int& controlType, const juce::uint8& index, const juce::String& name,
                              const juce::uint8& value, bool notify);
    void setTransportParameter (const int& controlType, const int& index, const juce::String& name,
                                const juce::uint8& value, bool notify);
    juce::uint8 getParameterMinimum (const int& controlType, const juce::String& name);
    juce::uint8 getParameterMaximum (const int& controlType, const juce::String& name);
    void removeControlListener (Control::Listener* listener);

    // Transfers with the controller. Slot n of the controller is preset number n - 1.
    void getPresetFromHardware (juce::uint8 presetNumber);
    // False, sending nothing, unless both MIDI ports are open.
    bool sendPresetToHardware (const juce::uint8& presetNumber);
    void sendSyncMode (bool external);

    // Whole presets as system-exclusive images (dumpSize bytes: header, preset data, end byte).
    juce::Array<juce::uint8> createPresetDump (int presetNumber);
    void applyPresetDump (const juce::Array<juce::uint8>& dump);
    // Applies the dump only when it is exactly dumpSize bytes long.
    void loadPresetData (const juce::Array<juce::uint8>& dump);
    // True when the whole file was written; a failed save leaves an existing file as it was. A
    // file saved over keeps its permission bits; a read-only file and a folder are never replaced.
    bool savePresetFile (const juce::File& file);
    // False, changing nothing, for a missing file, one of another size, one that cannot be read,
    // or one with a data byte of 0x80 or more.
    bool loadPresetFile (const juce::File& file);
    juce::String getPresetFileWildcard();

    void setPacing (const Pacing& newPacing);

private:
    class ReplyQueue;

    void requestPresetBytes (const juce::uint8& presetNumber);
    void handleReadReply (int address, juce::uint8 value);
    // Applies the read once every address of the attempt was answered, each with one value.
    void applyReadIfComplete();
    // Every control takes its slice of the preset data and announces it, kind by kind.
    void applyPresetData (const juce::Array<juce::uint8>& data);
    void send (const juce::Array<juce::uint8>& bytes);
    // Sends count messages, each at least pauseMs after the one before, and returns pauseMs
    // after the last.
    void sendPaced (int count, int pauseMs, std::function<juce::Array<juce::uint8> (int index)> messageAt);
    TransferClock& clock() const noexcept { return pacing.clock != nullptr ? *pacing.clock : TransferClock::system(); }
    // Writes and sync commands need both ports; otherwise the listeners hear of it.
    bool portsOpenOrReport();
    Control* findControl (int controlType, int index);
    int dataLength() const noexcept { return dumpSize - 11; }   // no header, no end byte

    MidiManager* midiManager;
    juce::uint8 productId;
    ZUSysExProtocol protocol;
    int retryCount = 0;
    int dumpSize;
    juce::uint8 presetNumber = 0;
    std::map<int, juce::OwnedArray<Control>> controlsByType;
    juce::ListenerList<Listener> listeners;

    // The read state: used on the message thread only.
    juce::Array<juce::uint8> receiveBuffer;   // the preset data, by address
    juce::Array<bool> addressReceived;
    int receivedCount = 0;   // distinct data addresses received in the current attempt
    bool attemptSpoiled = false;   // an address of this attempt was answered with two values
    bool readApplied = false;      // the read under way has completed
    double timeoutDeadline = 0;

    juce::String presetFileWildcard;
    Pacing pacing;
    std::unique_ptr<ReplyQueue> replyQueue;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZUEditorEngine)
};
