// The editor window: its titles, preset files and the shared folder, its commands and main-page
// buttons, its dialogs and error boxes (at most one of each), and what outlives it.

#include "shell/CommandTable.h"
#include "WindowRig.h"

#include <gtest/gtest.h>

namespace
{
    const juce::String getDialog = "Get Preset From Hardware", sendDialog = "Send Preset To Hardware";
    const juce::String midiMessage = "MIDI Communication Unsuccessful.\r\n"
                                     "Verify MIDI Connection and Device Settings.\r\n"
                                     "Verify no other applications are using the MIDI Port.";
}

class EditorWindowTest : public WindowTest {};

//==============================================================================
TEST_F (EditorWindowTest, SaveAsWritesTheFileTitlesTheWindowAndMovesTheSharedFolder)
{
    auto* window = openWindow();
    EXPECT_EQ (window->getName(), appName + " - Untitled 1");

    panel.answers = { file ("first.zu4") };
    EXPECT_TRUE (window->saveAs());

    ASSERT_EQ (panel.requests.size(), 1u);
    EXPECT_TRUE (panel.requests[0].save);
    EXPECT_EQ (panel.requests[0].title, "Select Filename to save");
    EXPECT_EQ (panel.requests[0].start, juce::File());   // nothing saved yet in this run
    EXPECT_EQ (panel.requests[0].pattern, "*.zu4");

    EXPECT_EQ (window->getName(), appName + " - first");
    EXPECT_EQ (contents (file ("first.zu4")).size(), 396u);
    EXPECT_EQ (lastDirectory, folder);

    // Every window's panels, and the application's Open, start there now.
    auto* other = openWindow();
    other->loadFromFileChooser();
    EXPECT_EQ (panel.requests.back().start, folder);
}

TEST_F (EditorWindowTest, SaveAsksForAFileOnlyWhileTheWindowHasNoneOnDisk)
{
    auto* window = openWindow();

    panel.answers = { file ("kept.zu4") };
    EXPECT_TRUE (window->save());                   // never saved: asks
    EXPECT_EQ (panel.requests.size(), 1u);

    write (file ("kept.zu4"), 396, 0x22);
    EXPECT_TRUE (window->save());                   // its file exists: written without asking
    EXPECT_EQ (panel.requests.size(), 1u);
    EXPECT_NE (contents (file ("kept.zu4"))[20], 0x22);

    ASSERT_TRUE (file ("kept.zu4").deleteFile());
    panel.answers = { file ("again.zu4") };
    EXPECT_TRUE (window->save());                   // its file is gone: asks again
    EXPECT_EQ (panel.requests.size(), 2u);
    EXPECT_EQ (window->getName(), appName + " - again");
    EXPECT_TRUE (file ("again.zu4").existsAsFile());
}

TEST_F (EditorWindowTest, LoadRetitlesButSaveStillGoesToTheWindowsOwnFile)
{
    auto* window = openWindow();
    panel.answers = { file ("a.zu4") };
    window->saveAs();

    // b holds a preset of its own: every data byte 0x05.
    juce::Array<juce::uint8> presetB;
    presetB.insertMultiple (0, 0x05, 396);
    file ("b.zu4").replaceWithData (presetB.getRawDataPointer(), 396);

    panel.answers = { file ("b.zu4") };
    EXPECT_TRUE (window->loadFromFileChooser());
    EXPECT_FALSE (panel.requests.back().save);
    EXPECT_EQ (panel.requests.back().title, "Select Filename to open");
    EXPECT_EQ (panel.requests.back().pattern, "*.zu4");
    EXPECT_EQ (window->getName(), appName + " - b");
    EXPECT_EQ (lastDirectory, folder);

    EXPECT_TRUE (window->save());
    EXPECT_EQ (panel.requests.size(), 2u);
    EXPECT_EQ (window->getName(), appName + " - a");
    EXPECT_EQ (contents (file ("a.zu4"))[10 + 100], 0x05);   // a holds what was loaded from b
}

TEST_F (EditorWindowTest, LoadingLeavesTheSharedFolderAndAWindowWithoutAFileStillAsks)
{
    auto* window = openWindow();
    const auto elsewhere = folder.getChildFile ("elsewhere");
    elsewhere.createDirectory();
    write (elsewhere.getChildFile ("loaded.zu4"), 396);

    lastDirectory = folder;
    EXPECT_TRUE (window->loadFile (elsewhere.getChildFile ("loaded.zu4")));
    EXPECT_EQ (lastDirectory, folder);
    EXPECT_EQ (window->getName(), appName + " - loaded");

    panel.answers = { file ("saved.zu4") };
    EXPECT_TRUE (window->save());
    EXPECT_EQ (panel.requests.size(), 1u);
    EXPECT_TRUE (panel.requests[0].save);
    EXPECT_EQ (window->getName(), appName + " - saved");
}

TEST_F (EditorWindowTest, CancelledPanelsChangeNothing)
{
    auto* window = openWindow();
    lastDirectory = folder;

    EXPECT_FALSE (window->saveAs());
    EXPECT_FALSE (window->save());
    EXPECT_FALSE (window->loadFromFileChooser());
    EXPECT_EQ (panel.requests.size(), 3u);
    EXPECT_EQ (window->getName(), appName + " - Untitled 1");
    EXPECT_EQ (lastDirectory, folder);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

//==============================================================================
struct RefusedFileCase
{
    const char* what;
    int size;   // -1: no file at all
};

void PrintTo (const RefusedFileCase& c, std::ostream* os) { *os << c.what; }

class RefusedFile : public WindowTest, public ::testing::WithParamInterface<RefusedFileCase> {};

TEST_P (RefusedFile, ShowsOneFileErrorBoxAndChangesNothing)
{
    auto* window = openWindow();
    panel.answers = { file ("mine.zu4") };
    window->saveAs();
    const auto before = contents (file ("mine.zu4"));

    const auto refused = file ("refused.zu4");
    if (GetParam().size >= 0)
        write (refused, GetParam().size);

    EXPECT_FALSE (window->loadFile (refused));
    EXPECT_FALSE (window->loadFile (refused));     // while the box is up: nothing new

    auto boxes = waitForBoxes ("File Error");
    ASSERT_EQ (boxes.size(), 1u);
    EXPECT_EQ (messageOf (*boxes[0]), "Error Opening refused.zu4\r\n Invalid Preset Data");
    EXPECT_EQ (window->getName(), appName + " - mine");

    // The preset is as it was: a save writes the same bytes to the window's own file.
    window->save();
    EXPECT_EQ (contents (file ("mine.zu4")), before);

    dismiss (*boxes[0]);
    window->loadFile (refused);
    EXPECT_EQ (waitForBoxes ("File Error").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P (Files, RefusedFile, ::testing::Values (
    RefusedFileCase { "OneByteShort", 395 },
    RefusedFileCase { "OneByteLong", 397 },
    RefusedFileCase { "Empty", 0 },
    RefusedFileCase { "Missing", -1 }),
    [] (const auto& row) { return std::string (row.param.what); });

//==============================================================================
struct FailedSaveCase
{
    const char* what;
    // The file the user picks, made unwritable once the panel has closed.
    std::function<juce::File (const juce::File& folder)> pick;
};

void PrintTo (const FailedSaveCase& c, std::ostream* os) { *os << c.what; }

class FailedSave : public WindowTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P (FailedSave, ShowsAFileErrorAndKeepsTheWindowsFileTitleFolderAndTheFileOnDisk)
{
    auto* window = openWindow();
    panel.answers = { file ("mine.zu4") };
    window->saveAs();
    write (file ("mine.zu4"), 396, 0x33);
    const auto before = contents (file ("mine.zu4"));
    const auto folderBefore = lastDirectory;

    const auto picked = GetParam().pick (folder);
    panel.answers = { picked };
    EXPECT_FALSE (window->saveAs());

    const auto boxes = waitForBoxes ("File Error");
    ASSERT_EQ (boxes.size(), 1u);
    EXPECT_EQ (messageOf (*boxes[0]), "Error Saving " + picked.getFileName() + "\r\n File Could Not Be Saved");
    EXPECT_EQ (window->getName(), appName + " - mine");
    EXPECT_EQ (lastDirectory, folderBefore);
    EXPECT_EQ (contents (file ("mine.zu4")), before);
    EXPECT_FALSE (picked.existsAsFile());
    dismiss (*boxes[0]);

    // The window's file is still its own: Save writes it without asking.
    write (file ("other.zu4"), 396, 0x44);
    window->loadFile (file ("other.zu4"));
    EXPECT_TRUE (window->save());
    EXPECT_EQ (panel.requests.size(), 2u);
    EXPECT_EQ (window->getName(), appName + " - mine");
    EXPECT_EQ (dataOf (file ("mine.zu4")), dataOf (file ("other.zu4")));
}

INSTANTIATE_TEST_SUITE_P (Targets, FailedSave, ::testing::Values (
    FailedSaveCase { "FolderRemovedAfterThePanelClosed", [] (const juce::File& folder)
    {
        const auto gone = folder.getChildFile ("gone");
        gone.createDirectory();
        gone.deleteRecursively();
        return gone.getChildFile ("new.zu4");
    } },
    FailedSaveCase { "NameTakenByAFolder", [] (const juce::File& folder)
    {
        const auto taken = folder.getChildFile ("taken.zu4");
        taken.getChildFile ("inside").create();   // a folder that holds something cannot be replaced
        return taken;
    } }),
    [] (const auto& row) { return std::string (row.param.what); });

//==============================================================================
// The ways a window asks for a file. The message loop goes on while a panel is up (zenity runs
// as a program of its own), so the user can ask again or close the window meanwhile.
struct PanelRequestCase
{
    const char* what;
    bool save;                                      // a save panel, else an open panel
    std::function<void (EditorWindow&)> ask;
};

void PrintTo (const PanelRequestCase& c, std::ostream* os) { *os << c.what; }

const PanelRequestCase panelRequests[] = {
    { "SaveCommand", true, [] (EditorWindow& w) { w.perform (juce::ApplicationCommandTarget::InvocationInfo (saveCommand)); } },
    { "SaveAsCommand", true, [] (EditorWindow& w) { w.perform (juce::ApplicationCommandTarget::InvocationInfo (saveAsCommand)); } },
    { "SaveToFileButton", true, [] (EditorWindow& w) { juce::TextButton b ("Save To File"); w.buttonClicked (&b); } },
    { "LoadFromFileButton", false, [] (EditorWindow& w) { juce::TextButton b ("Load From File"); w.buttonClicked (&b); } },
};

class PanelRequest : public WindowTest, public ::testing::WithParamInterface<PanelRequestCase> {};

TEST_P (PanelRequest, WhileThePanelIsUpNoRequestOpensASecondOne)
{
    auto* window = openWindow();
    write (file ("chosen.zu4"), 396, 0x05);
    panel.answers = { file ("chosen.zu4") };
    panel.whileOpen = [&]
    {
        for (const auto& again : panelRequests)
            again.ask (*window);
    };

    GetParam().ask (*window);

    EXPECT_EQ (panel.requests.size(), 1u);
    EXPECT_EQ (panel.requests[0].save, GetParam().save);
    EXPECT_EQ (panel.requests[0].owner, window);
    EXPECT_EQ (window->getName(), appName + " - chosen");

    // Once it has been answered, the window asks again.
    window->saveAs();
    EXPECT_EQ (panel.requests.size(), 2u);
}

// Ctrl+W or the window manager's close button while the panel is up: the answer comes for a
// window that is gone, and is dropped (under AddressSanitizer: nothing of the window is used).
TEST_P (PanelRequest, AnAnswerForAWindowClosedMeanwhileIsDropped)
{
    auto* window = openWindow();
    auto* other = openWindow();
    write (file ("chosen.zu4"), 396, 0x05);
    const auto before = contents (file ("chosen.zu4"));
    panel.answers = { file ("chosen.zu4") };
    ZUEditorEngine::Ptr engine (&engineOf (*window));
    panel.whileOpen = [&] { window->perform (juce::ApplicationCommandTarget::InvocationInfo (closeWindowCommand)); };

    GetParam().ask (*window);

    EXPECT_EQ (windows->getNumWindows(), 1);
    EXPECT_EQ (contents (file ("chosen.zu4")), before);
    EXPECT_EQ (engine->getReferenceCount(), 1);   // only this test holds the engine now
    EXPECT_EQ (lastDirectory, juce::File());
    EXPECT_EQ (other->getName(), appName + " - Untitled 2");
    runPostedMessages();
    EXPECT_TRUE (shownTitled<juce::AlertWindow> ("File Error").empty());
}

INSTANTIATE_TEST_SUITE_P (Panels, PanelRequest, ::testing::ValuesIn (panelRequests),
                          [] (const auto& row) { return std::string (row.param.what); });

//==============================================================================
TEST_F (EditorWindowTest, ListsItsSevenCommandsWithTheTablesInfoAndNoOther)
{
    auto* window = openWindow();

    juce::Array<juce::CommandID> listed;
    window->getAllCommands (listed);
    EXPECT_EQ (listed, juce::Array<juce::CommandID> ({ 0x200040, 0x200050, 0x200070, 0x200071, 0x200030, 0x200072, 0x200073 }));

    for (juce::CommandID id = 0x200000; id <= 0x200600; ++id)
    {
        juce::ApplicationCommandInfo fromWindow (id), fromTable (id);
        fromWindow.shortName = fromTable.shortName = "untouched";
        window->getCommandInfo (id, fromWindow);

        if (listed.contains (id))
            CommandTable::getCommandInfo (id, fromTable);

        EXPECT_EQ (fromWindow.shortName, fromTable.shortName) << id;
        EXPECT_EQ (fromWindow.categoryName, fromTable.categoryName) << id;
        EXPECT_EQ (fromWindow.flags, fromTable.flags) << id;
        EXPECT_EQ (fromWindow.defaultKeypresses, fromTable.defaultKeypresses) << id;
    }
}

TEST_F (EditorWindowTest, PerformsEachOfItsCommandsAndAnswersTrueForEveryId)
{
    connectController();
    auto* window = openWindow();

    const auto perform = [&] (juce::CommandID id)
    {
        return window->perform (juce::ApplicationCommandTarget::InvocationInfo (id));
    };

    // Ids the window does not list do nothing.
    for (auto id : CommandTable::getApplicationCommands())
    {
        if (id != closeWindowCommand)
        {
            EXPECT_TRUE (perform (id)) << id;
        }
    }
    EXPECT_TRUE (perform (0x123456));
    EXPECT_TRUE (panel.requests.empty());

    EXPECT_TRUE (perform (setInternalSyncCommand));
    EXPECT_TRUE (perform (setExternalSyncCommand));
    EXPECT_TRUE (pumpUntil ([&] { return controller.getSyncMessages().size() == 2; }));
    EXPECT_EQ (controller.getSyncMessages(), juce::Array<bool> ({ false, true }));

    EXPECT_TRUE (perform (saveAsCommand));
    EXPECT_TRUE (perform (saveCommand));
    ASSERT_EQ (panel.requests.size(), 2u);   // nothing chosen: both ask
    EXPECT_TRUE (panel.requests[0].save && panel.requests[1].save);

    EXPECT_TRUE (perform (getPresetCommand));
    EXPECT_TRUE (perform (sendPresetCommand));
    EXPECT_EQ (shownTitled (getDialog).size(), 1u);
    EXPECT_EQ (shownTitled (sendDialog).size(), 1u);

    juce::Component::SafePointer<EditorWindow> watched (window);
    EXPECT_TRUE (perform (closeWindowCommand));
    EXPECT_EQ (watched, nullptr);
    EXPECT_EQ (windows->getNumWindows(), 0);
    EXPECT_TRUE (shownTitled (getDialog).empty());
    EXPECT_TRUE (shownTitled (sendDialog).empty());
}

TEST_F (EditorWindowTest, MainPageButtonsAreToldApartByName)
{
    auto* window = openWindow();
    lastDirectory = folder;

    click (*find<juce::Button> (*window, "Get From Hardware"));
    EXPECT_EQ (shownTitled (getDialog).size(), 1u);
    click (*find<juce::Button> (*window, "Send To Hardware"));
    EXPECT_EQ (shownTitled (sendDialog).size(), 1u);
    EXPECT_TRUE (panel.requests.empty());

    click (*find<juce::Button> (*window, "Load From File"));
    ASSERT_EQ (panel.requests.size(), 1u);
    EXPECT_FALSE (panel.requests[0].save);

    // "Save To File" asks every time, also in a window that has its file.
    panel.answers = { file ("a.zu4") };
    click (*find<juce::Button> (*window, "Save To File"));
    click (*find<juce::Button> (*window, "Save To File"));
    ASSERT_EQ (panel.requests.size(), 3u);
    EXPECT_TRUE (panel.requests[1].save && panel.requests[2].save);

    juce::TextButton stranger ("Save");
    window->buttonClicked (&stranger);
    EXPECT_EQ (panel.requests.size(), 3u);
    EXPECT_EQ (shownTitled (getDialog).size(), 1u);
    EXPECT_EQ (shownTitled (sendDialog).size(), 1u);
}

TEST_F (EditorWindowTest, OneDialogOfEachKindPerWindow)
{
    auto* first = openWindow();
    auto* second = openWindow();

    for (int i = 0; i < 3; ++i)
    {
        first->showGetPresetWindow();
        first->showSendPresetWindow();
    }
    EXPECT_EQ (shownTitled (getDialog).size(), 1u);
    EXPECT_EQ (shownTitled (sendDialog).size(), 1u);

    second->showGetPresetWindow();
    second->showSendPresetWindow();
    EXPECT_EQ (shownTitled (getDialog).size(), 2u);
    EXPECT_EQ (shownTitled (sendDialog).size(), 2u);

    // Once a dialog is done, the window opens a new one.
    click (*find<juce::Button> (*shownTitled (getDialog)[0], "Cancel"));
    EXPECT_EQ (shownTitled (getDialog).size(), 1u);
    first->showGetPresetWindow();
    second->showGetPresetWindow();
    EXPECT_EQ (shownTitled (getDialog).size(), 2u);
}

TEST_F (EditorWindowTest, ClosingTheWindowDeletesItsDialogsAndReleasesTheEngine)
{
    ZUEditorEngine::Ptr engine = makeZU49Engine (midi);
    auto* window = windows->createWindow (makePage (engine), engine, {});
    window->showGetPresetWindow();
    window->showSendPresetWindow();
    EXPECT_GT (engine->getReferenceCount(), 3);

    window->closeButtonPressed();

    EXPECT_EQ (windows->getNumWindows(), 0);
    EXPECT_TRUE (shownTitled (getDialog).empty());
    EXPECT_TRUE (shownTitled (sendDialog).empty());
    EXPECT_EQ (engine->getReferenceCount(), 1);
}

// Deleting the focused one of the main page's buttons hands the focus to another, which updates
// its look from where the mouse is and tells its listener, the window: the window must still be
// whole then, whether it is closed or goes with the program. Here the first button still looks
// as if the mouse were on it, as after the pointer left through another program's window.
// (A call into the half-destroyed window shows under the sanitizers.)
TEST_F (EditorWindowTest, WindowGoesWithAMainPageButtonFocusedWithoutCallingIntoItself)
{
    for (const bool closedByUser : { true, false })
    {
        SCOPED_TRACE (closedByUser ? "closed" : "program ends");
        auto* window = openWindow();
        auto* focused = find<juce::Button> (*window, "Send To Hardware");

        // Another program may take the display's focus meanwhile: asked again until it holds.
        for (int attempt = 0; attempt < 40 && ! focused->hasKeyboardFocus (false); ++attempt)
            if (activate (*window))
                focused->grabKeyboardFocus();

        ASSERT_TRUE (focused->hasKeyboardFocus (false));
        find<juce::Button> (*window, "Get From Hardware")->setState (juce::Button::buttonOver);

        if (closedByUser)
            window->closeButtonPressed();
        else
            windows = std::make_unique<WindowManager> (&commands, &lastDirectory);

        EXPECT_EQ (windows->getNumWindows(), 0);
    }
}

//==============================================================================
TEST_F (EditorWindowTest, OneMidiErrorBoxPerWindowAtATime)
{
    auto* first = openWindow();
    auto* second = openWindow();

    for (int i = 0; i < 3; ++i)
        first->perform (juce::ApplicationCommandTarget::InvocationInfo (setInternalSyncCommand));   // no ports open

    auto boxes = waitForBoxes ("MIDI Error");
    ASSERT_EQ (boxes.size(), 1u);
    EXPECT_EQ (messageOf (*boxes[0]), midiMessage);

    // Another window's failure has a box of its own, and a file box can be up beside it.
    second->midiCommunicationFailed ({});
    first->presetFileError ("x.zu4");
    EXPECT_EQ (waitForBoxes ("MIDI Error", 2).size(), 2u);
    EXPECT_EQ (waitForBoxes ("File Error").size(), 1u);

    // Once its box is dismissed, the next failure shows a new one.
    for (auto* box : waitForBoxes ("MIDI Error", 2))
        dismiss (*box);
    first->midiCommunicationFailed ({});
    EXPECT_EQ (waitForBoxes ("MIDI Error").size(), 1u);
}

TEST_F (EditorWindowTest, PendingBoxesOutliveTheirWindow)
{
    auto* window = openWindow();
    window->midiCommunicationFailed ({});
    window->presetFileError ("gone.zu4");
    ASSERT_EQ (waitForBoxes ("MIDI Error").size(), 1u);
    ASSERT_EQ (waitForBoxes ("File Error").size(), 1u);

    window->closeButtonPressed();
    runPostedMessages();

    const auto midiBoxes = shownTitled<juce::AlertWindow> ("MIDI Error");
    const auto fileBoxes = shownTitled<juce::AlertWindow> ("File Error");
    ASSERT_EQ (midiBoxes.size(), 1u);
    ASSERT_EQ (fileBoxes.size(), 1u);
    dismiss (*midiBoxes[0]);
    dismiss (*fileBoxes[0]);
}

TEST_F (EditorWindowTest, CloseListenersAreToldMostRecentFirstUntilTheWindowIsGone)
{
    struct Recorder final : WindowCloseListener
    {
        void windowClosed (juce::TopLevelWindow* w) override { heard.push_back (w); }
        std::vector<juce::TopLevelWindow*> heard;
    } earlier, later;

    auto* window = openWindow();
    window->addCloseListener (&earlier);   // after the manager
    window->addCloseListener (&earlier);
    window->addCloseListener (nullptr);
    window->addCloseListener (&later);

    window->closeButtonPressed();
    EXPECT_EQ (later.heard, std::vector<juce::TopLevelWindow*> ({ window }));
    EXPECT_EQ (earlier.heard, std::vector<juce::TopLevelWindow*> ({ window }));
    EXPECT_EQ (windows->getNumWindows(), 0);   // the manager, told last, deleted it
}
