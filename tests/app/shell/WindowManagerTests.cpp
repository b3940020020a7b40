// The window manager: cascaded positions, the untitled counter, deletion, the active window's
// commands and keys, and the menu bar each window shows. The active flag is the X server's
// focus, so these run with real windows on the display and wait for the flag to follow.

#include "shell/CommandTable.h"
#include "RootWindowWatch.h"
#include "StandInApplication.h"
#include "WindowRig.h"

#include <gtest/gtest.h>

class WindowManagerTest : public WindowTest {};

TEST_F (WindowManagerTest, CascadesFromTheNumberOfWindowsOpenAtThatMoment)
{
    auto* first = openWindow();
    auto* second = openWindow();
    auto* third = openWindow();
    EXPECT_EQ (first->getPosition(), juce::Point<int> (15, 60));
    EXPECT_EQ (second->getPosition(), juce::Point<int> (30, 75));
    EXPECT_EQ (third->getPosition(), juce::Point<int> (45, 90));
    EXPECT_EQ (first->getContentComponent()->getBounds().getWidth(), 1200);
    EXPECT_EQ (first->getContentComponent()->getBounds().getHeight(), 700);

    // Two open after the first closed: the next one lands where the third already is.
    first->closeButtonPressed();
    EXPECT_EQ (openWindow()->getPosition(), juce::Point<int> (45, 90));

    second->closeButtonPressed();
    third->closeButtonPressed();
    EXPECT_EQ (windows->getNumWindows(), 1);
    EXPECT_EQ (openWindow()->getPosition(), juce::Point<int> (30, 75));
}

TEST_F (WindowManagerTest, UntitledCounterNeverGoesBackAndNamedWindowsLeaveItAlone)
{
    auto* first = openWindow();
    auto* second = openWindow();
    EXPECT_EQ (first->getName(), appName + " - Untitled 1");
    EXPECT_EQ (second->getName(), appName + " - Untitled 2");

    first->closeButtonPressed();
    second->closeButtonPressed();
    EXPECT_EQ (openWindow()->getName(), appName + " - Untitled 3");
    EXPECT_EQ (openWindow ("Mine")->getName(), appName + " - Mine");
    EXPECT_EQ (openWindow()->getName(), appName + " - Untitled 4");
    EXPECT_EQ (windows->getNumWindows(), 3);
}

TEST_F (WindowManagerTest, IgnoresAWindowItDoesNotHold)
{
    openWindow();
    FocusHolder other;

    windows->windowClosed (nullptr);
    windows->windowClosed (&other);
    EXPECT_EQ (windows->getNumWindows(), 1);
    EXPECT_TRUE (other.isVisible());
}

TEST_F (WindowManagerTest, DeletesTheMostRecentWindowFirst)
{
    struct DeletionLog final : juce::ComponentListener
    {
        void componentBeingDeleted (juce::Component& c) override { names.add (c.getName()); }
        juce::StringArray names;
    } log;

    for (int i = 0; i < 3; ++i)
        openWindow()->addComponentListener (&log);

    windows.reset();
    EXPECT_EQ (log.names, juce::StringArray (juce::Array<juce::String> { appName + " - Untitled 3", appName + " - Untitled 2", appName + " - Untitled 1" }));
}

TEST_F (WindowManagerTest, RegistersEachWindowsCommandsAndKeys)
{
    auto* window = openWindow();
    lastDirectory = folder;

    for (auto id : CommandTable::getEditorWindowCommands())
        EXPECT_NE (commands.getCommandForID (id), nullptr) << id;

    ASSERT_TRUE (activate (*window));

    // Ctrl+S (the command modifier) saves; nothing chosen, so it asks.
    window->getPeer()->handleKeyPress (juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0));
    ASSERT_TRUE (pumpUntil ([&] { return panel.requests.size() == 1; }));
    EXPECT_TRUE (panel.requests[0].save);

    // Ctrl+W closes it.
    juce::Component::SafePointer<EditorWindow> watched (window);
    window->getPeer()->handleKeyPress (juce::KeyPress ('w', juce::ModifierKeys::commandModifier, 0));
    EXPECT_TRUE (pumpUntil ([&] { return watched == nullptr; }));
    EXPECT_EQ (windows->getNumWindows(), 0);
}

TEST_F (WindowManagerTest, AFileGoesToTheActiveWindowElseToTheOneLastActive)
{
    write (file ("handed.zu4"), 396);
    auto* first = openWindow();
    auto* second = openWindow();

    ASSERT_TRUE (activate (*first));
    EXPECT_EQ (windows->openFileInActiveWindow (file ("handed.zu4")), first);
    EXPECT_EQ (first->getName(), appName + " - handed");
    EXPECT_EQ (second->getName(), appName + " - Untitled 2");

    write (file ("later.zu4"), 396);
    ASSERT_TRUE (activate (*second));
    EXPECT_EQ (windows->openFileInActiveWindow (file ("later.zu4")), second);
    EXPECT_EQ (first->getName(), appName + " - handed");
    EXPECT_EQ (second->getName(), appName + " - later");

    // With another program's window focused (the file manager's), the window last active takes
    // the file and comes to the front; a refused file shows its box there.
    FocusHolder other;
    ASSERT_TRUE (activate (other));
    EXPECT_EQ (windows->openFileInActiveWindow (file ("handed.zu4")), second);
    EXPECT_EQ (second->getName(), appName + " - handed");
    EXPECT_TRUE (pumpUntil ([&] { return second->isActiveWindow(); }));

    ASSERT_TRUE (activate (other));
    windows->openFileInActiveWindow (file ("missing.zu4"));
    EXPECT_EQ (first->getName(), appName + " - handed");
    const auto boxes = waitForBoxes ("File Error");
    ASSERT_EQ (boxes.size(), 1u);
    EXPECT_EQ (messageOf (*boxes[0]), "Error Opening missing.zu4\r\n Invalid Preset Data");
    dismiss (*boxes[0]);
}

TEST_F (WindowManagerTest, ClosingTheLastWindowIsReportedOnce)
{
    int reports = 0;
    windows->onLastWindowClosed = [&] { ++reports; };
    auto* first = openWindow();
    auto* second = openWindow();

    first->closeButtonPressed();
    EXPECT_EQ (reports, 0);
    windows->windowClosed (nullptr);
    EXPECT_EQ (reports, 0);
    second->closeButtonPressed();
    EXPECT_EQ (reports, 1);
    EXPECT_EQ (windows->getNumWindows(), 0);

    openWindow();
    windows.reset();   // the destructor deletes the rest without a report
    EXPECT_EQ (reports, 1);
}

TEST_F (WindowManagerTest, MinimizeAsksForTheActiveWindowOnly)
{
    RootWindowWatch watch;
    auto* first = openWindow();
    auto* second = openWindow();

    FocusHolder other;
    ASSERT_TRUE (activate (other));
    windows->minimiseActiveWindow();

    ASSERT_TRUE (activate (*second));
    windows->minimiseActiveWindow();
    ASSERT_TRUE (pumpUntil ([&] { return ! watch.minimiseRequests().empty(); }));
    runPostedMessages();

    // Only the second asked; neither the first nor the unfocused round before asked anything.
    EXPECT_EQ (watch.minimiseRequests(), std::vector<std::uintptr_t> ({ xWindowOf (*second) }));
    juce::ignoreUnused (first);
}

TEST_F (WindowManagerTest, BringAllToFrontPutsTheWindowsInCreationOrderOnTop)
{
    auto* first = openWindow();
    auto* second = openWindow();
    FocusHolder other;
    ASSERT_TRUE (activate (other));

    windows->bringAllToFront();

    auto& desktop = juce::Desktop::getInstance();
    const int n = desktop.getNumComponents();
    ASSERT_GE (n, 3);
    EXPECT_EQ (desktop.getComponent (n - 1), second);
    EXPECT_EQ (desktop.getComponent (n - 2), first);
    EXPECT_TRUE (pumpUntil ([&] { return second->isActiveWindow(); }));
}

TEST_F (WindowManagerTest, EachWindowShowsTheMenusInItsOwnBarBehindTheApplicationMenu)
{
    StandInApplication application;
    commands.registerAllCommandsForTarget (&application);
    MainMenuModel mainMenu (&commands);

    auto* first = openWindow();
    windows->setMainMenu (&mainMenu);
    auto* second = openWindow();

    for (auto* window : { first, second })
    {
        auto* bar = dynamic_cast<juce::MenuBarComponent*> (window->getMenuBarComponent());
        ASSERT_NE (bar, nullptr);
        EXPECT_EQ (bar->getModel()->getMenuBarNames(), juce::StringArray (juce::Array<juce::String> { appName, "File", "Options", "Window", "Help" }));
        EXPECT_EQ (bar->getY(), 0);
        // The page keeps its whole size below the bar.
        EXPECT_EQ (window->getContentComponent()->getBounds(), juce::Rectangle<int> (0, bar->getHeight(), 1200, 700));
    }

    // With a window focused, its own commands are enabled in the menus.
    ASSERT_TRUE (activate (*second));
    const auto fileMenu = mainMenu.createFileMenu();
    int enabled = 0;
    for (juce::PopupMenu::MenuItemIterator it (fileMenu, true); it.next();)
        enabled += it.getItem().isEnabled && CommandTable::getEditorWindowCommands().contains (it.getItem().itemID) ? 1 : 0;
    EXPECT_EQ (enabled, 7);

    windows->setMainMenu (nullptr);
    for (auto* window : { first, second })
    {
        EXPECT_EQ (window->getMenuBarComponent(), nullptr);
        EXPECT_EQ (window->getContentComponent()->getBounds(), juce::Rectangle<int> (0, 0, 1200, 700));
    }
}

TEST_F (WindowManagerTest, MenuChosenInAWindowsBarGoesToThatWindow)
{
    MainMenuModel mainMenu (&commands);
    windows->setMainMenu (&mainMenu);

    openWindow();
    auto* window = openWindow();
    panel.answers = { file ("its own.zu4") };
    window->saveAs();   // Save would now write without asking; Save As asks
    ASSERT_TRUE (activate (*window));

    auto& desktop = juce::Desktop::getInstance();
    const int before = desktop.getNumComponents();
    dynamic_cast<juce::MenuBarComponent*> (window->getMenuBarComponent())->showMenu (1);   // "File"
    ASSERT_TRUE (pumpUntil ([&] { return desktop.getNumComponents() > before; }));
    auto* menu = desktop.getComponent (desktop.getNumComponents() - 1);

    // No application object here: only the window's items are enabled, and the keys walk over
    // the disabled ones. Down to the third enabled item, "Save As", and choose it.
    for (int i = 0; i < 3; ++i)
        menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::downKey));
    menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));

    ASSERT_TRUE (pumpUntil ([&] { return panel.requests.size() == 2; }));
    EXPECT_TRUE (panel.requests[1].save);
    EXPECT_EQ (windows->getNumWindows(), 2);
    windows->setMainMenu (nullptr);
}
