// The ZU49's application object on a display: the command line at start, files and bare
// launches handed over later, Open, the About and device setup windows one at a time, the user
// guide's box, the application's commands and Quit.

#include "shell/ApplicationInfo.h"
#include "shell/CommandTable.h"
#include "ApplicationRig.h"

#include <gtest/gtest.h>

namespace
{
    juce::StringArray editorTitles()
    {
        juce::StringArray titles;

        for (auto* window : shownWindows<EditorWindow>())
            titles.add (window->getName());

        return titles;
    }

    juce::AlertWindow* shownAlert()
    {
        auto alerts = shownWindows<juce::AlertWindow>();
        return alerts.isEmpty() ? nullptr : alerts.getFirst();
    }

    // The box keeps its message to itself but offers it, after the title, as its description.
    juce::String messageOf (juce::AlertWindow& alert)
    {
        return alert.getDescription().fromFirstOccurrenceOf (alert.getName() + ". ", false, false);
    }

    juce::Array<juce::TextButton*> buttonsOf (juce::AlertWindow& alert)
    {
        juce::Array<juce::TextButton*> buttons;

        for (auto* child : alert.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child))
                buttons.add (button);

        return buttons;
    }

    const juce::String untitled1 = juce::String (ApplicationInfo::name) + " - Untitled 1";
}

//==============================================================================
namespace
{
    struct CommandLineCase
    {
        const char* name;
        const char* commandLine;
    };

    class BareCommandLine : public ApplicationTest,
                            public ::testing::WithParamInterface<CommandLineCase> {};
}

TEST_P (BareCommandLine, OpensOneUntitledWindowAtStart)
{
    start (GetParam().commandLine);

    EXPECT_EQ (editorTitles(), juce::StringArray (untitled1));
    EXPECT_EQ (shownAlert(), nullptr);
}

// A bare second launch asks for the editor: the open windows come to the front; never a "File
// Error" box and never a second window.
TEST_P (BareCommandLine, HandedOverBringsTheOpenWindowsToTheFront)
{
    start ("");
    application->anotherInstanceStarted (GetParam().commandLine);
    runPostedMessages();
    EXPECT_EQ (editorTitles(), juce::StringArray (untitled1));
    EXPECT_EQ (shownAlert(), nullptr);
}

INSTANTIATE_TEST_SUITE_P (Application, BareCommandLine, ::testing::Values (
    CommandLineCase { "Empty", "" },
    CommandLineCase { "Blanks", "  \t " },
    CommandLineCase { "Option", "-psn_0_12345" },
    CommandLineCase { "OptionAfterBlanks", "   --verbose file.zu4" }),
    [] (const ::testing::TestParamInfo<CommandLineCase>& c) { return std::string (c.param.name); });

//==============================================================================
TEST_F (ApplicationTest, QuotedPresetFileAtStartOpensInTheFirstWindow)
{
    const auto file = presetFile ("My Preset.zu4");
    start (file.getFullPathName().quoted());

    EXPECT_EQ (editorTitles(), juce::StringArray (titleFor ("My Preset")));
    EXPECT_EQ (shownAlert(), nullptr);
}

TEST_F (ApplicationTest, RelativeFileNameIsTakenFromTheCurrentFolder)
{
    presetFile ("Relative.zu4");
    const auto previous = juce::File::getCurrentWorkingDirectory();
    folder.setAsCurrentWorkingDirectory();
    start ("Relative.zu4");
    previous.setAsCurrentWorkingDirectory();

    EXPECT_EQ (editorTitles(), juce::StringArray (titleFor ("Relative")));
}

namespace
{
    struct RefusedCase
    {
        const char* name;
        int size;   // negative: no file at all
    };

    class RefusedFileAtStart : public ApplicationTest,
                               public ::testing::WithParamInterface<RefusedCase> {};
}

TEST_P (RefusedFileAtStart, LeavesUntitledWindowOneWithTheFileErrorBox)
{
    const auto file = GetParam().size < 0 ? folder.getChildFile ("Missing.zu4") : presetFile ("Odd.zu4", GetParam().size);
    start (file.getFullPathName());

    EXPECT_EQ (editorTitles(), juce::StringArray (untitled1));
    ASSERT_TRUE (pumpUntil ([] { return shownAlert() != nullptr; }));
    EXPECT_EQ (messageOf (*shownAlert()), "Error Opening " + file.getFileName() + "\r\n Invalid Preset Data");
}

INSTANTIATE_TEST_SUITE_P (Application, RefusedFileAtStart, ::testing::Values (
    RefusedCase { "Missing", -1 },
    RefusedCase { "OneByteShort", 395 },
    RefusedCase { "OneByteLong", 397 }),
    [] (const ::testing::TestParamInfo<RefusedCase>& c) { return std::string (c.param.name); });

//==============================================================================
// When a file comes from the file manager or a terminal, that program has the focus: no editor
// window is active.
namespace
{
    // The editor windows' titles in any order: bringing a window to the front reorders them.
    juce::StringArray sortedEditorTitles()
    {
        auto titles = editorTitles();
        titles.sort (false);
        return titles;
    }

    EditorWindow* editorTitled (const juce::String& title)
    {
        for (auto* window : shownWindows<EditorWindow>())
            if (window->getName() == title)
                return window;

        return nullptr;
    }

    struct HandOverCase
    {
        const char* name;
        // Which of the two windows "Untitled 1" and "Untitled 2" is active, the other having been
        // active before; -1 for the focus elsewhere after window 1 was active. (A window that
        // shows takes the focus, so the case of none ever active does not come about here.)
        int active;
        std::vector<const char*> expectedTitles;   // no JUCE strings in a static table: they would outlive the leak check
    };

    void PrintTo (const HandOverCase& c, std::ostream* os) { *os << c.name; }

    class HandedOverFile : public ApplicationTest, public ::testing::WithParamInterface<HandOverCase> {};
}

TEST_P (HandedOverFile, GoesToTheActiveWindowElseTheLastActiveElseANewOne)
{
    start ("");
    application->newWindow();
    auto* first = editorTitled (untitled1);
    auto* second = editorTitled (titleFor ("Untitled 2"));
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);
    FocusHolder fileManager;

    ASSERT_TRUE (activate (GetParam().active == 2 ? *first : *second));
    ASSERT_TRUE (activate (GetParam().active == 2 ? *second : *first));

    if (GetParam().active == -1)
    {
        ASSERT_TRUE (activate (fileManager));
    }

    application->anotherInstanceStarted (presetFile ("Handed.zu4").getFullPathName().quoted());
    runPostedMessages();

    juce::StringArray expected;
    for (auto* title : GetParam().expectedTitles)
        expected.add (title);
    expected.sort (false);
    EXPECT_EQ (sortedEditorTitles(), expected);
    EXPECT_EQ (shownAlert(), nullptr);
    auto* target = editorTitled (titleFor ("Handed"));
    ASSERT_NE (target, nullptr);
    EXPECT_TRUE (pumpUntil ([&] { return target->isActiveWindow(); }));   // it came to the front
}

INSTANTIATE_TEST_SUITE_P (Application, HandedOverFile, ::testing::Values (
    HandOverCase { "IntoTheActiveWindow", 1, { "Morvik ZU49 Editor - Handed", "Morvik ZU49 Editor - Untitled 2" } },
    HandOverCase { "IntoTheOtherActiveWindow", 2, { "Morvik ZU49 Editor - Untitled 1", "Morvik ZU49 Editor - Handed" } },
    HandOverCase { "FocusElsewhereIntoTheLastActive", -1, { "Morvik ZU49 Editor - Handed", "Morvik ZU49 Editor - Untitled 2" } }),
    [] (const ::testing::TestParamInfo<HandOverCase>& c) { return std::string (c.param.name); });

// A launch from the file manager with several files hands them over a line each: the first goes
// where a single file goes, each further one into a new window; none is lost, none is refused.
TEST_F (ApplicationTest, SeveralHandedOverFilesEachOpenInAWindow)
{
    start ("");
    auto* first = editorTitled (untitled1);
    ASSERT_TRUE (activate (*first));
    FocusHolder fileManager;
    ASSERT_TRUE (activate (fileManager));
    const auto text = presetFile ("A b.zu4").getFullPathName().quoted() + "\n"
                    + presetFile ("C.zu4").getFullPathName().quoted() + "\n"
                    + presetFile ("D.zu4").getFullPathName().quoted();

    application->anotherInstanceStarted (text);
    runPostedMessages();

    EXPECT_EQ (sortedEditorTitles(), juce::StringArray (titleFor ("A b"), titleFor ("C"), titleFor ("D")));
    EXPECT_EQ (shownAlert(), nullptr);
}

// Blanks do not separate names: the text is one name, of a folder that does not exist.
TEST_F (ApplicationTest, FilesInOneLineNameOneFileAndShowTheFileErrorBox)
{
    start ("");
    ASSERT_TRUE (activate (*editorTitled (untitled1)));
    const auto text = presetFile ("A.zu4").getFullPathName() + " " + presetFile ("B.zu4").getFullPathName();

    application->anotherInstanceStarted (text);
    EXPECT_EQ (editorTitles(), juce::StringArray (untitled1));
    ASSERT_TRUE (pumpUntil ([] { return shownAlert() != nullptr; }));
    EXPECT_EQ (messageOf (*shownAlert()), "Error Opening B.zu4\r\n Invalid Preset Data");
}

// With no menu bar outside the editor windows, a process without a window could not be reached.
TEST_F (ApplicationTest, ClosingTheLastWindowQuitsAsQuitDoes)
{
    start ("");
    application->newWindow();
    application->showAboutWindow();
    application->showDeviceManagerWindow();
    runPostedMessages();

    shownWindows<EditorWindow>().getFirst()->closeButtonPressed();
    EXPECT_FALSE (juce::MessageManager::getInstance()->hasStopMessageBeenSent());
    EXPECT_EQ (shownWindows<AboutWindow>().size(), 1);

    shownWindows<EditorWindow>().getFirst()->perform (juce::ApplicationCommandTarget::InvocationInfo (closeWindowCommand));
    EXPECT_TRUE (shownWindows<EditorWindow>().isEmpty());
    EXPECT_TRUE (shownWindows<AboutWindow>().isEmpty());
    EXPECT_TRUE (shownWindows<DeviceManagerWindow>().isEmpty());
    EXPECT_TRUE (juce::MessageManager::getInstance()->hasStopMessageBeenSent());
}

TEST_F (ApplicationTest, OpenLoadsTheChosenFileIntoANewWindowAndCancelOpensNone)
{
    start ("");
    const auto file = presetFile ("Chosen.zu4");

    panel.answers.push_back (file);
    application->openFile();
    runPostedMessages();
    EXPECT_EQ (editorTitles(), juce::StringArray (untitled1, titleFor ("Chosen")));
    ASSERT_EQ (panel.requests.size(), 1u);
    EXPECT_FALSE (panel.requests[0].save);
    EXPECT_EQ (panel.requests[0].title, "Select Filename to open");
    EXPECT_EQ (panel.requests[0].pattern, "*.zu4");
    EXPECT_EQ (panel.requests[0].start, juce::File());   // no Save As yet: the shared folder is empty

    application->openFile();   // cancelled
    runPostedMessages();
    EXPECT_EQ (editorTitles().size(), 2);
}

// The loop goes on while the open panel is up: Open again stacks no second panel.
TEST_F (ApplicationTest, OpenWhileItsPanelIsUpOpensNoSecondPanel)
{
    start ("");
    panel.answers.push_back (presetFile ("Chosen.zu4"));
    panel.whileOpen = [this] { application->perform (juce::ApplicationCommandTarget::InvocationInfo (openCommand)); };

    application->openFile();
    runPostedMessages();

    EXPECT_EQ (panel.requests.size(), 1u);
    EXPECT_EQ (panel.requests[0].owner, nullptr);
    EXPECT_EQ (editorTitles(), juce::StringArray (untitled1, titleFor ("Chosen")));
}

//==============================================================================
TEST_F (ApplicationTest, AboutAndDeviceSetupOpenOneWindowEach)
{
    start ("");

    for (int i = 0; i < 2; ++i)
    {
        application->showAboutWindow();
        application->showDeviceManagerWindow();
        runPostedMessages();
    }

    EXPECT_EQ (shownWindows<AboutWindow>().size(), 1);
    ASSERT_EQ (shownWindows<DeviceManagerWindow>().size(), 1);
    EXPECT_EQ (shownWindows<DeviceManagerWindow>().getFirst()->getName(), "ZU49 Editor Device Manager");

    // Once closed, the next request opens a new one.
    delete shownWindows<AboutWindow>().getFirst();
    application->showAboutWindow();
    EXPECT_EQ (shownWindows<AboutWindow>().size(), 1);

    application->systemRequestedQuit();   // deletes both
}

TEST_F (ApplicationTest, QuitDeletesAboutAndDeviceSetupAndEndsTheLoopWithoutAsking)
{
    start ("");
    application->newWindow();
    application->showAboutWindow();
    application->showDeviceManagerWindow();
    shownWindows<EditorWindow>().getFirst()->showGetPresetWindow();
    runPostedMessages();

    application->systemRequestedQuit();

    EXPECT_TRUE (shownWindows<AboutWindow>().isEmpty());
    EXPECT_TRUE (shownWindows<DeviceManagerWindow>().isEmpty());
    EXPECT_TRUE (juce::MessageManager::getInstance()->hasStopMessageBeenSent());
    EXPECT_EQ (shownAlert(), nullptr);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
}

TEST_F (ApplicationTest, MissingUserGuideShowsItsFullPathInAModalBox)
{
    const auto guide = application->getUserGuideFile();
    EXPECT_EQ (guide.getFullPathName(), "/Documents/Morvik/ZU49 Editor/ZU49 Editor - User Guide - v1.1.pdf");

    if (guide.exists())
        GTEST_SKIP() << "a user guide is installed on this machine";

    start ("");

    // The box is modal: it is read and dismissed from inside its own message loop.
    struct BoxReader final : public juce::Timer
    {
        void timerCallback() override
        {
            if (auto* alert = shownAlert())
            {
                title = alert->getName();
                message = messageOf (*alert);
                buttons = buttonsOf (*alert).size();
                buttonsOf (*alert).getFirst()->triggerClick();
                stopTimer();
            }
        }

        juce::String title, message;
        int buttons = 0;
    } reader;

    reader.startTimer (20);
    application->openUserGuide();

    EXPECT_EQ (reader.title, ApplicationInfo::name);
    EXPECT_EQ (reader.message, "Unable to find User Guide: \r\n" + guide.getFullPathName());
    EXPECT_EQ (reader.buttons, 1);
}

//==============================================================================
TEST_F (ApplicationTest, ListsItsNineCommandsWithTheTablesInfoAndLeavesOthersUntouched)
{
    juce::Array<juce::CommandID> commands;
    application->getAllCommands (commands);
    EXPECT_EQ (commands, juce::Array<juce::CommandID> ({ aboutCommand, newWindowCommand, openCommand, deviceSetupCommand,
                                                         closeWindowCommand, minimizeCommand, bringAllToFrontCommand,
                                                         openUserGuideCommand, quitCommand }));

    for (auto id : commands)
    {
        juce::ApplicationCommandInfo info (id), expected (id);
        application->getCommandInfo (id, info);
        CommandTable::getCommandInfo (id, expected);
        EXPECT_EQ (info.shortName, expected.shortName) << id;
        EXPECT_EQ (info.categoryName, "General") << id;
        EXPECT_EQ (info.defaultKeypresses, expected.defaultKeypresses) << id;
        EXPECT_EQ (info.flags, 0) << id;
    }

    for (auto id : { saveCommand, getPresetCommand, 0x123456 })
    {
        juce::ApplicationCommandInfo info (id);
        application->getCommandInfo (id, info);
        EXPECT_TRUE (info.shortName.isEmpty()) << id;
    }
}

TEST_F (ApplicationTest, PerformAnswersTrueForEveryIdAndCloseWindowDoesNothing)
{
    start ("");

    for (auto id : { closeWindowCommand, saveCommand, 0x123456 })
        EXPECT_TRUE (application->perform (juce::ApplicationCommandTarget::InvocationInfo (id))) << id;

    EXPECT_EQ (editorTitles(), juce::StringArray (untitled1));

    EXPECT_TRUE (application->perform (juce::ApplicationCommandTarget::InvocationInfo (newWindowCommand)));
    EXPECT_EQ (editorTitles().size(), 2);
}

TEST_F (ApplicationTest, NameVersionAndNoMachineWideLock)
{
    EXPECT_EQ (application->getApplicationName(), "Morvik ZU49 Editor");
    EXPECT_EQ (application->getApplicationVersion(), "1.0.2");
    // On Linux JUCE's lock would be one file for the whole machine; the per-user guard keeps one
    // instance instead.
    EXPECT_TRUE (application->moreThanOneInstanceAllowed());
}
