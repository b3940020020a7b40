/*
 * Drives a MidiManager against a VirtualMidiPortSet, whose named ports the tests plug in, unplug
 * and make fail. A test chooses ports by name, changes the devices, calls timerCallback to run the
 * presence check at once, then reads the outcome from the manager's state, the port set's counters
 * or the messages received. A chosen name outlives its port: it stays while the device is gone and
 * leads a later check to the device that replaces it. The last two tests build their own manager,
 * one to end it early, the other to deliver from a second thread.
 */
#include "EngineRig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
    struct CountingListener final : MidiManager::MidiManagerListener
    {
        explicit CountingListener (std::vector<int>* order = nullptr, int tag = 0) : log (order), id (tag) {}
        void midiMessageReceived (const juce::MidiMessage&) override
        {
            ++count;
            if (log != nullptr)
                log->push_back (id);
        }

        std::vector<int>* log;
        int id;
        // Atomic because the last test counts on a driver thread while the test's own thread
        // polls. The vector behind log has no such protection, so an order is recorded only where
        // deliver is called on the test's thread.
        std::atomic<int> count { 0 };
    };

    const juce::MidiMessage noteOn = juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100);
}

class MidiManagerTest : public ::testing::Test
{
protected:
    // Members are built from top to bottom and destroyed in reverse. The port set must exist
    // before devices are added to it, and the manager, which refers to it, comes last so that it
    // is destroyed first.
    VirtualMidiPortSet ports;
    std::vector<juce::MidiMessage> received;
    juce::String keysIn = ports.addInputDevice ("Keys");
    juce::String keysOut = ports.addOutputDevice ("Keys", [this] (const juce::MidiMessage& m) { received.push_back (m); });
    juce::String synthOut = ports.addOutputDevice ("Synth", nullptr);
    MidiManager manager { ports };
};

TEST_F (MidiManagerTest, StartsWithNothingChosen)
{
    EXPECT_FALSE (manager.isInputOpen());
    EXPECT_FALSE (manager.isOutputOpen());
    EXPECT_FALSE (manager.sendMessage (noteOn));
    EXPECT_EQ (manager.getInputDeviceName(), "");
    EXPECT_EQ (manager.getOutputDeviceName(), "");

    manager.timerCallback();   // an empty name matches no device
    EXPECT_EQ (ports.getOpenAttempts (keysIn), 0);
}

TEST_F (MidiManagerTest, ChosenPortsSendAndDeliverNewestListenerFirst)
{
    std::vector<int> order;
    CountingListener first (&order, 1), second (&order, 2);
    manager.addListener (&first);
    manager.addListener (&second);
    // The repeated add and the null one leave no trace: a delivery gives 2, 1 and not 2, 2, 1, and
    // one removal of second is enough to silence it.
    manager.addListener (&second);
    manager.addListener (nullptr);

    manager.setInputDevice ("Keys");
    manager.setOutputDevice ("Keys");
    ASSERT_TRUE (manager.isInputOpen());
    EXPECT_EQ (manager.getInputDeviceName(), "Keys");
    EXPECT_EQ (manager.getOutputDeviceName(), "Keys");

    EXPECT_TRUE (manager.sendMessage (noteOn));
    ASSERT_EQ (received.size(), 1u);
    EXPECT_TRUE (received[0].isNoteOn());

    ports.deliver (keysIn, noteOn);
    EXPECT_EQ (order, (std::vector<int> { 2, 1 }));

    manager.removeListener (&second);
    ports.deliver (keysIn, noteOn);
    EXPECT_EQ (order, (std::vector<int> { 2, 1, 1 }));
    manager.removeListener (&first);
}

TEST_F (MidiManagerTest, ChoosingTheOpenOrAnUnlistedNameChangesNothing)
{
    manager.setInputDevice ("Keys");
    manager.setOutputDevice ("Keys");
    manager.setInputDevice ("Keys");
    manager.setOutputDevice ("Keys");
    EXPECT_EQ (ports.getOpenAttempts (keysIn), 1);
    EXPECT_EQ (ports.getOpenAttempts (keysOut), 1);

    // Names match exactly, so another case or a trailing space makes a different name. An unlisted
    // name is not remembered either: the getters still give "Keys" and the open ports go on
    // working.
    for (auto* name : { "keys", "KEYS", "Keys ", "Nothing" })
    {
        manager.setInputDevice (name);
        manager.setOutputDevice (name);
        EXPECT_EQ (manager.getInputDeviceName(), "Keys") << name;
        EXPECT_EQ (manager.getOutputDeviceName(), "Keys") << name;
        EXPECT_TRUE (manager.isInputOpen());
        EXPECT_TRUE (manager.sendMessage (noteOn));
    }
}

TEST_F (MidiManagerTest, UnpluggedInputClosesAloneAndReopensUnderItsName)
{
    manager.setInputDevice ("Keys");
    manager.setOutputDevice ("Synth");

    ports.removeDevice (keysIn);
    manager.timerCallback();
    EXPECT_FALSE (manager.isInputOpen());
    EXPECT_TRUE (manager.isOutputOpen());
    EXPECT_EQ (manager.getInputDeviceName(), "Keys");

    const auto replugged = ports.addInputDevice ("Keys");
    manager.timerCallback();
    EXPECT_TRUE (manager.isInputOpen());
    // Asked of the identifier that the second addInputDevice returned, so a port left over from
    // the first device would not satisfy it.
    EXPECT_EQ (ports.getOpenPortCount (replugged), 1);
}

TEST_F (MidiManagerTest, UnpluggedOutputClosesAloneAndReopensOnTheDeviceOfItsName)
{
    manager.setInputDevice ("Keys");
    manager.setOutputDevice ("Synth");

    ports.removeDevice (synthOut);
    manager.timerCallback();
    EXPECT_FALSE (manager.isOutputOpen());
    EXPECT_FALSE (manager.sendMessage (noteOn));
    EXPECT_TRUE (manager.isInputOpen());

    const auto replugged = ports.addOutputDevice ("Synth", nullptr);
    manager.timerCallback();
    EXPECT_TRUE (manager.isOutputOpen());
    EXPECT_EQ (ports.getOpenPortCount (replugged), 1);
    // The "Keys" output was present all along, and must not be opened as a substitute for the
    // missing "Synth".
    EXPECT_EQ (ports.getOpenPortCount (keysOut), 0);
}

// Out and in again before the next check: the ports on the old devices are dead, and the check
// opens the new devices of the same names.
TEST_F (MidiManagerTest, DevicesPluggedBackBetweenTwoChecksGetTheirPortsBack)
{
    manager.setInputDevice ("Keys");
    manager.setOutputDevice ("Keys");
    CountingListener listener;
    manager.addListener (&listener);

    // No check runs between removal and return, so the next one sees the same names as before.
    // Comparing names alone would leave the manager holding dead ports.
    ports.removeDevice (keysIn);
    ports.removeDevice (keysOut);
    const auto newIn = ports.addInputDevice ("Keys");
    const auto newOut = ports.addOutputDevice ("Keys", [this] (const juce::MidiMessage& m) { received.push_back (m); });
    manager.timerCallback();

    EXPECT_EQ (ports.getOpenPortCount (newIn), 1);
    EXPECT_EQ (ports.getOpenPortCount (newOut), 1);
    EXPECT_TRUE (manager.sendMessage (noteOn));
    EXPECT_EQ (received.size(), 1u);
    ports.deliver (newIn, noteOn);
    EXPECT_EQ (listener.count, 1);
    manager.removeListener (&listener);
}

TEST_F (MidiManagerTest, PresenceIsCheckedEverySecondByItself)
{
    manager.setInputDevice ("Keys");
    ports.removeDevice (keysIn);

    // Nothing here calls timerCallback directly. The state can change only if the manager's own
    // timer fires while pumpUntil waits.
    ASSERT_TRUE (pumpUntil ([&] { return ! manager.isInputOpen(); }));

    ports.addInputDevice ("Keys");
    ASSERT_TRUE (pumpUntil ([&] { return manager.isInputOpen(); }));
}

TEST_F (MidiManagerTest, ListsTheNamesOfThePortSetsDevicesAsTheyAreNow)
{
    ports.addOutputDevice ("Keys", nullptr);
    EXPECT_EQ (manager.getInputDeviceNames(), juce::StringArray ("Keys"));
    // Two devices with one name give two entries, in the order they were added. The list is not
    // reduced to distinct names.
    EXPECT_EQ (manager.getOutputDeviceNames(), juce::StringArray ("Keys", "Synth", "Keys"));

    ports.removeDevice (keysIn);
    ports.removeDevice (synthOut);
    EXPECT_TRUE (manager.getInputDeviceNames().isEmpty());
    EXPECT_EQ (manager.getOutputDeviceNames(), juce::StringArray ("Keys", "Keys"));
}

TEST_F (MidiManagerTest, OfTwoOutputsWithOneNameTheLaterStaysOpen)
{
    const auto later = ports.addOutputDevice ("Synth", nullptr);

    manager.setOutputDevice ("Synth");

    EXPECT_EQ (ports.getOpenPortCount (synthOut), 0);
    EXPECT_EQ (ports.getOpenPortCount (later), 1);
}

TEST_F (MidiManagerTest, InputThatFailsToOpenIsTriedAgainEachCheck)
{
    ports.setOpenFails (keysIn, true);

    manager.setInputDevice ("Keys");
    EXPECT_FALSE (manager.isInputOpen());
    EXPECT_EQ (manager.getInputDeviceName(), "Keys");

    manager.timerCallback();
    manager.timerCallback();
    // One attempt comes from setInputDevice and one from each of the two checks. The name is kept
    // although the first attempt failed, otherwise the checks would have nothing to look for.
    EXPECT_EQ (ports.getOpenAttempts (keysIn), 3);

    ports.setOpenFails (keysIn, false);
    manager.timerCallback();
    EXPECT_TRUE (manager.isInputOpen());
}

TEST_F (MidiManagerTest, ChoosingAnotherInputClosesTheOldPort)
{
    const auto other = ports.addInputDevice ("Pads");
    CountingListener listener;
    manager.addListener (&listener);

    manager.setInputDevice ("Keys");
    manager.setInputDevice ("Pads");

    EXPECT_EQ (ports.getOpenPortCount (keysIn), 0);
    ports.deliver (keysIn, noteOn);
    ports.deliver (other, noteOn);
    // Both devices deliver, but only the message from "Pads" counts. A 2 would mean that the port
    // on "Keys" still reached the listener.
    EXPECT_EQ (listener.count, 1);
    manager.removeListener (&listener);
}

TEST (MidiManagerLifetime, DestructionClosesTheOutputBeforeTheInput)
{
    VirtualMidiPortSet ports;
    const auto in = ports.addInputDevice ("Keys");
    const auto out = ports.addOutputDevice ("Keys", nullptr);

    {
        // The inner scope ends the manager while the port set is still alive to be asked for its
        // close log.
        MidiManager manager (ports);
        manager.setInputDevice ("Keys");
        manager.setOutputDevice ("Keys");
    }

    EXPECT_EQ (ports.getCloseLog(), (juce::StringArray { out, in }));
}

TEST (MidiManagerLifetime, ListenerThatLeftIsNeverCalledWhileTheDriverDelivers)
{
    VirtualMidiPortSet ports;
    const auto in = ports.addInputDevice ("Keys");
    MidiManager manager (ports);
    manager.setInputDevice ("Keys");

    CountingListener staying, leaving;
    manager.addListener (&staying);
    manager.addListener (&leaving);

    std::atomic<bool> stop { false };
    std::thread driver ([&] {
        while (! stop)
            ports.deliver (in, noteOn);
    });

    // Waits until deliveries are well under way, so that the removal happens while the driver
    // thread is calling listeners.
    ASSERT_TRUE (pumpUntil ([&] { return leaving.count > 100; }));
    manager.removeListener (&leaving);
    const int countAtRemoval = leaving.count;
    // Both listeners count the same deliveries, so staying serves as a clock. If leaving stood at
    // 150 when removed, staying must pass 1150, which gives a late call about a thousand chances
    // to show.
    ASSERT_TRUE (pumpUntil ([&] { return staying.count > countAtRemoval + 1000; }));

    stop = true;
    driver.join();
    EXPECT_EQ (leaving.count, countAtRemoval);
    manager.removeListener (&staying);
}
