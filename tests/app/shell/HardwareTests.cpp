// Reading and writing presets through an editor window, its main page and its dialogs, against
// the simulated controller behind virtual MIDI devices; and closing windows while transfers are
// under way, which the sanitizer and leak checks watch.

#include "ComponentSearch.h"
#include "PresetData.h"
#include "WindowRig.h"
#include "widgets/ControlToMidiTextButton.h"
#include "widgets/NumberBox.h"

#include <gtest/gtest.h>

namespace
{
    constexpr int numViews = 9;
    const juce::String getDialog = "Get Preset From Hardware", sendDialog = "Send Preset To Hardware";

    using ComponentSearch::forEachDescendant;

    // What every widget of every view of the page shows, view by view, the hidden pages of a
    // bank included: a number box's number, a list's text, a switch's "ON" or "OFF".
    juce::StringArray everythingShown (EditorComponent& page)
    {
        juce::StringArray shown;

        for (int view = 0; view < numViews; ++view)
        {
            page.viewSelected (view);
            forEachDescendant (page, [&] (juce::Component& c)
            {
                if (auto* box = dynamic_cast<NumberBox*> (&c))
                    shown.add (juce::String (view) + " " + c.getName() + " " + juce::String (box->getValue()));
                else if (auto* list = dynamic_cast<juce::ComboBox*> (&c))
                    shown.add (juce::String (view) + " " + c.getName() + " " + list->getText());
                else if (auto* onOff = dynamic_cast<ControlToMidiTextButton*> (&c))
                    shown.add (juce::String (view) + " " + c.getName() + " " + onOff->button->getButtonText());
            });
        }

        page.viewSelected (0);
        return shown;
    }

    // A preset unlike the default one almost everywhere: each data byte one lower, or 1 for 0.
    juce::Array<juce::uint8> presetUnlikeDefault (const juce::Array<juce::uint8>& defaultDump)
    {
        juce::Array<juce::uint8> data;
        for (int i = 10; i < 395; ++i)
            data.add (defaultDump[i] == 0 ? 1 : (juce::uint8) (defaultDump[i] - 1));
        return data;
    }

    juce::Array<juce::uint8> dumpOf (const juce::Array<juce::uint8>& data)
    {
        juce::Array<juce::uint8> dump;
        dump.insertMultiple (0, 0, 10);
        dump.addArray (data);
        dump.add (0xf7);
        return dump;
    }
}

class HardwareTest : public WindowTest
{
protected:
    EditorComponent& pageOf (EditorWindow& window)
    {
        return *dynamic_cast<EditorComponent*> (window.getContentComponent());
    }

    // Picks the slot in the open dialog's list, as choosing it from the list does.
    void chooseSlot (const juce::String& dialogTitle, int slot)
    {
        auto dialogs = shownTitled (dialogTitle);
        ASSERT_EQ (dialogs.size(), 1u);
        juce::ComboBox* list = nullptr;
        forEachDescendant (*dialogs[0], [&] (juce::Component& c)
        {
            if (auto* found = dynamic_cast<juce::ComboBox*> (&c))
                list = found;
        });
        ASSERT_NE (list, nullptr);
        list->setSelectedId (slot);   // the dialog hears of it on a later turn of the loop
        runPostedMessages();
    }

    // An engine with the default preset, as every new window has.
    ZUEditorEngine::Ptr referenceEngine()
    {
        ZUEditorEngine::Ptr engine = makeZU49Engine (midi);
        engine->loadPresetData (defaultPreset());
        return engine;
    }

    // Counts what comes in from the controller, on the driver's thread.
    struct ReplyCount final : MidiManager::MidiManagerListener
    {
        void midiMessageReceived (const juce::MidiMessage&) override { ++count; }
        std::atomic<int> count { 0 };
    } replies;

    ~HardwareTest() override { midi.removeListener (&replies); }
};

TEST_F (HardwareTest, GetShowsTheControllersPresetOnEveryPageAndSendWritesTheEditedOne)
{
    connectController();
    const auto preset4 = presetUnlikeDefault (defaultPreset());
    controller.setPreset (4, preset4);

    auto* window = openWindow();
    const auto defaultShown = everythingShown (pageOf (*window));

    // What a page shows for preset 4, from a page given the preset directly.
    ZUEditorEngine::Ptr reference = makeZU49Engine (midi);
    auto referencePage = makePage (reference);
    reference->applyPresetDump (dumpOf (preset4));
    runPostedMessages();
    const auto preset4Shown = everythingShown (*referencePage);

    click (*find<juce::Button> (*window, "Get From Hardware"));
    chooseSlot (getDialog, 5);
    click (*find<juce::Button> (*shownTitled (getDialog)[0], "Get"));
    EXPECT_TRUE (shownTitled (getDialog).empty());

    ASSERT_TRUE (pumpUntil ([&] { return presetData (engineOf (*window)) == preset4; }));
    runPostedMessages();

    const auto shown = everythingShown (pageOf (*window));
    EXPECT_EQ (shown, preset4Shown);
    int changed = 0;
    for (int i = 0; i < juce::jmin (shown.size(), defaultShown.size()); ++i)
        changed += shown[i] != defaultShown[i] ? 1 : 0;
    EXPECT_GT (changed, shown.size() / 2) << "preset 4 looks too much like the default preset";

    // An edit: the first routing switch of the pages flipped.
    auto& page = pageOf (*window);
    ControlToMidiTextButton* onOff = nullptr;
    for (int view = 1; view < numViews && onOff == nullptr; ++view)
    {
        page.viewSelected (view);
        forEachDescendant (page, [&] (juce::Component& c)
        {
            if (auto* found = dynamic_cast<ControlToMidiTextButton*> (&c); found != nullptr && onOff == nullptr && found->isShowing())
                onOff = found;
        });
    }
    ASSERT_NE (onOff, nullptr);
    const auto before = presetData (engineOf (*window));
    click (*onOff->button);
    const auto edited = presetData (engineOf (*window));
    ASSERT_NE (edited, before);

    // Back to the main page by its tab, and send.
    auto* mainTab = find<juce::Button> (*window, "Main View Selector Button");
    ASSERT_NE (mainTab, nullptr);
    click (*mainTab);
    ASSERT_NE (find<juce::Button> (*window, "Send To Hardware"), nullptr);
    click (*find<juce::Button> (*window, "Send To Hardware"));
    chooseSlot (sendDialog, 7);
    click (*find<juce::Button> (*shownTitled (sendDialog)[0], "Send"));
    EXPECT_TRUE (shownTitled (sendDialog).empty());

    EXPECT_TRUE (pumpUntil ([&] { return controller.getPreset (6) == edited; }));
    EXPECT_EQ (controller.getPreset (4), preset4);
}

TEST_F (HardwareTest, AReadThatFailsForGoodShowsOneMidiErrorBoxHoweverOftenItFails)
{
    connectController();
    controller.setBehaviour ({ [] (int) { return false; } });   // answers nothing
    auto* window = openWindow();
    engineOf (*window).setPacing ({ 0, 0, 20 });

    window->showGetPresetWindow();
    click (*find<juce::Button> (*shownTitled (getDialog)[0], "Get"));

    auto boxes = waitForBoxes ("MIDI Error");
    ASSERT_EQ (boxes.size(), 1u);
    EXPECT_EQ (messageOf (*boxes[0]), "MIDI Communication Unsuccessful.\r\n"
                                      "Verify MIDI Connection and Device Settings.\r\n"
                                      "Verify no other applications are using the MIDI Port.");
    EXPECT_EQ (controller.getReadRequestCount(), 9 * 385);

    // Two more reads fail for good while the box is up: still one box.
    struct FailureCount final : ZUEditorEngine::Listener
    {
        void midiCommunicationFailed (const juce::String&) override { ++failures; }
        void presetFileError (const juce::String&) override {}
        int failures = 0;
    } heard;
    engineOf (*window).addListener (&heard);

    for (int read = 1; read <= 2; ++read)
    {
        engineOf (*window).getPresetFromHardware (0);
        ASSERT_TRUE (pumpUntil ([&] { return heard.failures == read; }));
    }
    EXPECT_EQ (controller.getReadRequestCount(), 3 * 9 * 385);
    EXPECT_EQ (waitForBoxes ("MIDI Error").size(), 1u);
    dismiss (*boxes[0]);
    engineOf (*window).removeListener (&heard);
}

TEST_F (HardwareTest, ASendWithoutPortsKeepsTheDialogAndShowsTheMidiError)
{
    auto* window = openWindow();
    window->showSendPresetWindow();
    click (*find<juce::Button> (*shownTitled (sendDialog)[0], "Send"));

    EXPECT_EQ (waitForBoxes ("MIDI Error").size(), 1u);
    EXPECT_EQ (shownTitled (sendDialog).size(), 1u);
    EXPECT_EQ (controller.getWriteCount(), 0);
}

//==============================================================================
TEST_F (HardwareTest, ClosingAWindowWhileTheControllerIsStillAnswering)
{
    // A slow line that answers only the first 200 addresses: the read cannot end before the
    // window closes.
    connectController();
    SimulatedController::Behaviour slow;
    slow.gapMs = 2;
    slow.answers = [] (int address) { return address < 200; };
    controller.setBehaviour (slow);

    midi.addListener (&replies);
    auto* window = openWindow();
    auto* other = openWindow();
    window->showGetPresetWindow();
    click (*find<juce::Button> (*shownTitled (getDialog)[0], "Get"));

    ASSERT_TRUE (pumpUntil ([&] { return replies.count >= 40; }));
    window->closeButtonPressed();
    EXPECT_EQ (windows->getNumWindows(), 1);

    // The rest of the replies find no engine; the other window's preset is untouched.
    EXPECT_TRUE (controller.waitUntilIdle());
    runPostedMessages();
    EXPECT_EQ (replies.count, 200);
    EXPECT_EQ (presetData (engineOf (*other)), presetData (*referenceEngine()));
}

TEST_F (HardwareTest, ClosingAWindowRightAfterAWriteAndWithEverythingOpen)
{
    connectController();
    auto* writer = openWindow();
    writer->showSendPresetWindow();
    auto* send = find<juce::Button> (*shownTitled (sendDialog)[0], "Send");

    // The close arrives while the write holds the message thread, and is carried out after it.
    juce::Component::SafePointer<EditorWindow> watched (writer);
    juce::MessageManager::callAsync ([this, send] { click (*send); });
    juce::MessageManager::callAsync ([watched] { if (watched != nullptr) watched->closeButtonPressed(); });
    ASSERT_TRUE (pumpUntil ([&] { return watched == nullptr; }));
    EXPECT_EQ (controller.getWriteCount(), 385);

    // A window with both dialogs and both boxes up.
    auto* busy = openWindow();
    busy->showGetPresetWindow();
    busy->showSendPresetWindow();
    busy->midiCommunicationFailed ({});
    busy->presetFileError ("x.zu4");
    waitForBoxes ("File Error");
    busy->closeButtonPressed();
    EXPECT_TRUE (shownTitled (getDialog).empty());
    EXPECT_TRUE (shownTitled (sendDialog).empty());
    EXPECT_EQ (shownTitled<juce::AlertWindow> ("MIDI Error").size(), 1u);
    EXPECT_EQ (shownTitled<juce::AlertWindow> ("File Error").size(), 1u);
}
