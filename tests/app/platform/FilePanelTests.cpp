// The file panels as the program shows them here: with neither zenity nor kdialog installed,
// JUCE's own file browser, driven by the user's clicks and key presses while it runs its modal
// loop.

#include "ComponentSearch.h"
#include "WindowRig.h"

#include <gtest/gtest.h>

namespace
{
    // Plays the user's part while a panel's modal loop runs: each step waits until what it acts
    // on is on the screen, then acts, and the next one begins.
    class PanelUser final : private juce::Timer
    {
    public:
        using Step = std::function<bool()>;   // true once it has acted

        explicit PanelUser (std::vector<Step> stepsToTake) : steps (std::move (stepsToTake)) { startTimer (10); }
        ~PanelUser() override { stopTimer(); }

        bool isDone() const { return next == steps.size(); }

    private:
        void timerCallback() override
        {
            if (next < steps.size() && steps[next]())
                ++next;

            // A step that never comes would leave the panel's loop running for ever.
            if (! isDone() && ++ticks > 2000)
            {
                ADD_FAILURE() << "step " << next << " never came";
                stopTimer();
                juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
                return;
            }

            if (isDone())
                stopTimer();
        }

        std::vector<Step> steps;
        size_t next = 0;
        int ticks = 0;
    };
}

class FilePanelTest : public WindowTest
{
protected:
    static juce::TopLevelWindow* shown (const juce::String& title)
    {
        const auto found = shownTitled (title);
        return found.empty() ? nullptr : found.front();
    }

    // Clicks the file name field of the panel and types the name.
    static PanelUser::Step enterName (const juce::String& panelTitle, const juce::String& name)
    {
        return [=]
        {
            auto* panel = dynamic_cast<juce::FileChooserDialogBox*> (shown (panelTitle));
            if (panel == nullptr)
                return false;

            auto* field = ComponentSearch::find<juce::TextEditor> (*panel);
            press (*field);
            type (*field, name);
            return true;
        };
    }

    // Clicks the button once it is there and enabled (a panel's button follows the typed name
    // on a later turn of the message loop).
    static PanelUser::Step clickIn (const juce::String& windowTitle, const juce::String& button)
    {
        return [=]
        {
            auto* window = shown (windowTitle);
            auto* target = window != nullptr ? find<juce::Button> (*window, button) : nullptr;
            if (target == nullptr || ! target->isEnabled())
                return false;

            press (*target);
            return true;
        };
    }

    EditorWindow* openWindowWithTheSystemsPanels()
    {
        auto* window = openWindow();
        window->setFilePanel (nullptr);
        lastDirectory = folder;
        return window;
    }
};

TEST_F (FilePanelTest, ThisDesktopOffersNoPanelOfItsOwn)
{
    EXPECT_FALSE (juce::FileChooser::isPlatformDialogAvailable());
}

TEST_F (FilePanelTest, SavePanelWarnsBeforeOverwritingAndOverwritesWhenTheUserSaysSo)
{
    auto* window = openWindowWithTheSystemsPanels();
    write (file ("taken.zu4"), 396, 0x33);

    PanelUser user ({ enterName ("Select Filename to save", "taken.zu4"),
                      clickIn ("Select Filename to save", "Save"),
                      clickIn ("File already exists", "Overwrite") });
    EXPECT_TRUE (window->saveAs());

    EXPECT_TRUE (user.isDone());
    EXPECT_EQ (window->getName(), appName + " - taken");
    EXPECT_NE (contents (file ("taken.zu4")), std::vector<juce::uint8> (396, 0x33));
    EXPECT_EQ (contents (file ("taken.zu4")).size(), 396u);
}

TEST_F (FilePanelTest, SavePanelKeepsAnExistingFileWhenTheUserCancelsTheWarning)
{
    auto* window = openWindowWithTheSystemsPanels();
    write (file ("taken.zu4"), 396, 0x33);

    PanelUser user ({ enterName ("Select Filename to save", "taken.zu4"),
                      clickIn ("Select Filename to save", "Save"),
                      clickIn ("File already exists", "Cancel"),
                      clickIn ("Select Filename to save", "Cancel") });
    EXPECT_FALSE (window->saveAs());

    EXPECT_TRUE (user.isDone());
    EXPECT_EQ (window->getName(), appName + " - Untitled 1");
    EXPECT_EQ (contents (file ("taken.zu4")), std::vector<juce::uint8> (396, 0x33));
}

TEST_F (FilePanelTest, SavePanelWritesANewFileWithoutAsking)
{
    auto* window = openWindowWithTheSystemsPanels();

    PanelUser user ({ enterName ("Select Filename to save", "fresh.zu4"),
                      clickIn ("Select Filename to save", "Save") });
    EXPECT_TRUE (window->saveAs());

    EXPECT_TRUE (user.isDone());
    EXPECT_EQ (window->getName(), appName + " - fresh");
    EXPECT_EQ (contents (file ("fresh.zu4")).size(), 396u);
}

TEST_F (FilePanelTest, OpenPanelLoadsTheChosenFile)
{
    auto* window = openWindowWithTheSystemsPanels();
    write (file ("chosen.zu4"), 396, 0x05);

    PanelUser user ({ enterName ("Select Filename to open", "chosen.zu4"),
                      clickIn ("Select Filename to open", "Open") });
    EXPECT_TRUE (window->loadFromFileChooser());

    EXPECT_TRUE (user.isDone());
    EXPECT_EQ (window->getName(), appName + " - chosen");

    // The preset in the window is the file's: saving it elsewhere writes the same data.
    window->setFilePanel (&panel);
    panel.answers = { file ("copy.zu4") };
    window->saveAs();
    EXPECT_EQ (dataOf (file ("copy.zu4")), dataOf (file ("chosen.zu4")));
}

// A window manager's close request still reaches the window behind JUCE's modal browser: the
// window goes, its browser with it, and the answer is never given to it.
TEST_F (FilePanelTest, CloseRequestToTheWindowBehindTheBrowserClosesBoth)
{
    auto* window = openWindowWithTheSystemsPanels();
    auto* other = openWindow();

    PanelUser user ({ enterName ("Select Filename to save", "late.zu4"),
                      [window]
                      {
                          // What JUCE does on the window manager's WM_DELETE_WINDOW.
                          window->getPeer()->handleUserClosingWindow();
                          return true;
                      } });
    EXPECT_FALSE (window->saveAs());   // returns into a window that is gone: only the result is read

    EXPECT_TRUE (user.isDone());
    EXPECT_EQ (windows->getNumWindows(), 1);
    EXPECT_EQ (shown ("Select Filename to save"), nullptr);
    EXPECT_FALSE (file ("late.zu4").exists());
    EXPECT_EQ (lastDirectory, folder);
    EXPECT_EQ (other->getName(), appName + " - Untitled 2");
}
