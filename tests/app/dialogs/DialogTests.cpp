// The get- and send-preset dialogs in windows on the display, against a simulated controller
// behind virtual MIDI devices: the slot chosen reaches the engine as a preset number one lower,
// the buttons close the dialogs as they should, and a dialog holds its engine while it is open.

#include "dialogs/GetPresetWindow.h"
#include "dialogs/SendPresetWindow.h"

#include "DisplayTest.h"
#include "EngineRig.h"

#include <gtest/gtest.h>

namespace
{
    // Every preset of the simulated controller different from the others and from the default.
    juce::Array<juce::uint8> presetPattern (int preset)
    {
        juce::Array<juce::uint8> data;
        // The remainder keeps each byte within 0 to 127. Preset 0 begins 1, 4, 7 and preset 4
        // begins 21, 24, 27; as 5 and 128 share no factor, the first byte alone tells up to 128
        // presets apart.
        for (int i = 0; i < SimulatedController::dataLength; ++i)
            data.add ((juce::uint8) ((preset * 5 + i * 3 + 1) % 128));
        return data;
    }

    // Either dialog, watched by the test the way an editor window watches it.
    struct OpenDialog
    {
        // A plain pointer that does not notice deletion: once isOpen returns false it must not be
        // used.
        juce::Component* window;
        std::function<bool()> isOpen;
    };

    OpenDialog openGet (ZUEditorEngine::Ptr engine)
    {
        // The lambda keeps its own copy of the weak reference, which turns null when the window is
        // deleted, however that happens. The engine parameter is released after the call, so of
        // the references made here only the window's own remains.
        juce::WeakReference<GetPresetWindow> watcher = new GetPresetWindow (engine);
        return { watcher.get(), [watcher] { return watcher.get() != nullptr; } };
    }

    OpenDialog openSend (ZUEditorEngine::Ptr engine)
    {
        juce::WeakReference<SendPresetWindow> watcher = new SendPresetWindow (engine);
        return { watcher.get(), [watcher] { return watcher.get() != nullptr; } };
    }

    struct DialogKind
    {
        const char* name;
        OpenDialog (*open) (ZUEditorEngine::Ptr);
        const char* title;
        const char* actionButton;
    };

    const DialogKind getDialog { "Get", openGet, "Get Preset From Hardware", "Get" };
    const DialogKind sendDialog { "Send", openSend, "Send Preset To Hardware", "Send" };

    template <typename Case>
    std::string nameOf (const ::testing::TestParamInfo<Case>& param) { return param.param.name; }
}

class DialogTest : public DisplayTest
{
protected:
    // Fills the simulated controller but opens no ports; a test that needs the connection calls
    // rig.openPorts() itself.
    DialogTest()
    {
        for (int preset = 0; preset < SimulatedController::numPresets; ++preset)
            rig.controller.setPreset (preset, presetPattern (preset));
    }

    // A dialog that has already closed left a null SafePointer, and deleting null does nothing.
    // Running this in the destructor body makes the remaining dialogs let go of the engine before
    // the rig is destroyed.
    ~DialogTest() override
    {
        for (auto& window : leftOpen)
            delete window.getComponent();
    }

    OpenDialog open (const DialogKind& kind)
    {
        auto dialog = kind.open (rig.engine);
        leftOpen.add (dialog.window);
        return dialog;
    }

    // Chooses the slot in the dialog's list as the user does, and waits for the list to report it.
    static void chooseSlot (juce::Component& window, int slot)
    {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        auto* list = find<juce::ComboBox> (window, "Preset Slot:");
        ASSERT_NE (list, nullptr);
        list->setSelectedId (slot);
        runPostedMessages();
    }

    static void press (juce::Component& window, const juce::String& buttonName)
    {
        auto* button = find<juce::Button> (window, buttonName);
        ASSERT_NE (button, nullptr) << buttonName;
        click (*button);
    }

    EngineRig rig;
    juce::Array<juce::Component::SafePointer<juce::Component>> leftOpen;
};

//==============================================================================
struct SlotCase
{
    const char* name;
    int slot;            // 0: the list left as it opened
    int presetNumber;
};

// WithParamInterface adds GetParam() to the existing fixture. Deriving from TestWithParam as well
// would bring in a second testing::Test base.
class DialogSlotTest : public DialogTest,
                       public ::testing::WithParamInterface<SlotCase> {};

TEST_P (DialogSlotTest, GetReadsTheSlotsPresetAndCloses)
{
    rig.openPorts();
    const auto dialog = open (getDialog);
    if (GetParam().slot != 0)
        chooseSlot (*dialog.window, GetParam().slot);

    press (*dialog.window, "Get");
    // The dialog is gone as soon as the press is done, without waiting for the preset to arrive,
    // so dialog.window is not touched from here on.
    EXPECT_FALSE (dialog.isOpen());

    const auto expected = presetPattern (GetParam().presetNumber);
    // The controller's answer comes through the message loop, so the engine's data is polled. For
    // slot 5 it must become the pattern of preset 4.
    EXPECT_TRUE (pumpUntil ([&] { return presetData (*rig.engine) == expected; }));
    EXPECT_TRUE (rig.listener.failures.isEmpty());
}

TEST_P (DialogSlotTest, SendWritesIntoTheSlotAndCloses)
{
    rig.openPorts();
    // Falls by one per byte from 127, whereas the stored patterns rise by three, so a slot that
    // was never written cannot pass for a written one.
    rig.engine->loadPresetData (dumpWithData ([] (int i) { return (juce::uint8) (127 - i % 100); }));
    const auto dialog = open (sendDialog);
    if (GetParam().slot != 0)
        chooseSlot (*dialog.window, GetParam().slot);

    press (*dialog.window, "Send");
    EXPECT_FALSE (dialog.isOpen());

    ASSERT_TRUE (rig.controller.waitUntilIdle());
    // Goes through the whole bank, so a write that lands in a neighbouring slot fails as well: for
    // slot 24 only preset 23 may hold the engine's data, and the others must keep their patterns.
    for (int preset = 0; preset < SimulatedController::numPresets; ++preset)
        EXPECT_EQ (rig.controller.getPreset (preset),
                   preset == GetParam().presetNumber ? presetData (*rig.engine) : presetPattern (preset)) << preset;
}

// The first two cases expect the same preset: a list left alone must act like slot 1.
INSTANTIATE_TEST_SUITE_P (Slots, DialogSlotTest,
                          ::testing::Values (SlotCase { "SlotAsOpened", 0, 0 },
                                             SlotCase { "FirstSlot", 1, 0 },
                                             SlotCase { "FifthSlot", 5, 4 },
                                             SlotCase { "LastSlot", 24, 23 }),
                          nameOf<SlotCase>);

//==============================================================================
class DialogKindTest : public DialogTest,
                       public ::testing::WithParamInterface<DialogKind> {};

TEST_P (DialogKindTest, IsAFixedWindowWithATitleBarOnly)
{
    const auto dialog = open (GetParam());
    auto* window = dynamic_cast<juce::ResizableWindow*> (dialog.window);
    ASSERT_NE (window, nullptr);
    ASSERT_TRUE (pumpUntil ([window] { return window->isShowing(); }));

    EXPECT_EQ (window->getName(), GetParam().title);
    expectTitleBarOnly (*window);
    // A title bar or border drawn inside the window would push the content away from 0, 0.
    EXPECT_EQ (window->getContentComponent()->getBounds(), juce::Rectangle<int> (0, 0, 300, 100));
    expectCentredOnScreen (*window);
}

TEST_P (DialogKindTest, CancelClosesWithoutReachingTheEngineAndLetsTheEngineGo)
{
    rig.openPorts();
    // Counted after the ports are opened and before the dialog exists, so the difference of one
    // below is the dialog's reference alone.
    const int holders = rig.engine->getReferenceCount();
    const auto dialog = open (GetParam());
    EXPECT_EQ (rig.engine->getReferenceCount(), holders + 1);

    chooseSlot (*dialog.window, 3);
    press (*dialog.window, "Cancel");

    EXPECT_FALSE (dialog.isOpen());
    EXPECT_EQ (rig.engine->getReferenceCount(), holders);
    // Runs whatever was still queued when the dialog closed, so that a late request to the
    // controller would show in the counts.
    runPostedMessages();
    EXPECT_EQ (rig.controller.getReadRequestCount(), 0);
    EXPECT_EQ (rig.controller.getWriteCount(), 0);
}

TEST_P (DialogKindTest, DeletedFromOutsideItReadsNullAndLetsTheEngineGo)
{
    const int holders = rig.engine->getReferenceCount();
    const auto dialog = open (GetParam());
    // Stands for an owner that deletes the dialog itself. The fixture's SafePointer turns null
    // too, so its destructor does not delete the window a second time.
    delete dialog.window;

    EXPECT_FALSE (dialog.isOpen());
    EXPECT_EQ (rig.engine->getReferenceCount(), holders);
}

INSTANTIATE_TEST_SUITE_P (Dialogs, DialogKindTest, ::testing::Values (getDialog, sendDialog),
                          nameOf<DialogKind>);

//==============================================================================
TEST_F (DialogTest, SendStaysOpenAfterARefusedWriteAndClosesOnceTheWriteIsTaken)
{
    // Opened before the ports, so that the first press meets an engine that cannot write.
    const auto dialog = open (sendDialog);
    chooseSlot (*dialog.window, 9);

    press (*dialog.window, "Send");   // no ports open yet: refused
    EXPECT_TRUE (dialog.isOpen());
    EXPECT_EQ (rig.listener.failures.size(), 1);
    EXPECT_EQ (rig.controller.getWriteCount(), 0);

    rig.openPorts();
    // The window pointer is still valid here because the refused write left the dialog open.
    press (*dialog.window, "Send");   // the same slot still chosen
    EXPECT_FALSE (dialog.isOpen());
    ASSERT_TRUE (rig.controller.waitUntilIdle());
    // Slot 9 is preset 8. The slot was chosen once, before the refusal, so this also shows that
    // the list kept it.
    EXPECT_EQ (rig.controller.getPreset (8), presetData (*rig.engine));
}

TEST_F (DialogTest, GetClosesEvenWhenTheEngineIgnoresTheRead)
{
    rig.openPorts();
    rig.controller.setBehaviour ({ [] (int) { return false; } });   // a read that stays under way
    // Occupies the engine before the dialog opens. The Get pressed below therefore starts no read
    // of its own, yet the dialog must close, unlike the send dialog after a refusal.
    rig.engine->getPresetFromHardware (0);

    const auto dialog = open (getDialog);
    press (*dialog.window, "Get");
    EXPECT_FALSE (dialog.isOpen());
}
