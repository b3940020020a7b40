// The error boxes: their titles, messages and button on the display, and the weak reference that
// reads null once the user has dismissed a box.

#include "dialogs/FileErrorAlertWindow.h"
#include "dialogs/MidiErrorAlertWindow.h"

#include "DisplayTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    struct ShownAlert
    {
        juce::String title;
        juce::String message;
        juce::StringArray buttons;
    };

    // The one alert box on the desktop once the message loop has shown it.
    juce::AlertWindow* waitForAlert()
    {
        juce::AlertWindow* found = nullptr;
        pumpUntil ([&found]
        {
            auto& desktop = juce::Desktop::getInstance();
            for (int i = 0; i < desktop.getNumComponents(); ++i)
                if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
                    if (alert->isShowing())
                        found = alert;
            return found != nullptr;
        });
        return found;
    }

    std::vector<juce::TextButton*> buttonsOf (juce::AlertWindow& alert)
    {
        std::vector<juce::TextButton*> buttons;
        for (auto* child : alert.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child))
                buttons.push_back (button);
        return buttons;
    }

    // The box keeps its message to itself but offers it, after the title, as its description.
    ShownAlert read (juce::AlertWindow& alert)
    {
        ShownAlert shown { alert.getName(), alert.getDescription().fromFirstOccurrenceOf (alert.getName() + ". ", false, false), {} };
        for (auto* button : buttonsOf (alert))
            shown.buttons.add (button->getButtonText());
        return shown;
    }

    // Presses the box's only button, as the user would.
    void dismiss (juce::AlertWindow& alert)
    {
        buttonsOf (alert).front()->triggerClick();
        pumpUntil ([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; });
    }
}

class AlertTest : public DisplayTest {};

TEST_F (AlertTest, MidiErrorShowsItsThreeLinesAndGoesWithTheBox)
{
    juce::WeakReference<MidiErrorAlertWindow> watcher = new MidiErrorAlertWindow();
    auto* alert = waitForAlert();
    ASSERT_NE (alert, nullptr);

    const auto shown = read (*alert);
    EXPECT_EQ (shown.title, "MIDI Error");
    EXPECT_EQ (shown.message, "MIDI Communication Unsuccessful.\r\n"
                              "Verify MIDI Connection and Device Settings.\r\n"
                              "Verify no other applications are using the MIDI Port.");
    EXPECT_EQ (shown.buttons, juce::StringArray ("OK"));
    EXPECT_NE (watcher.get(), nullptr);

    dismiss (*alert);
    EXPECT_EQ (watcher.get(), nullptr);
}

TEST_F (AlertTest, FileErrorShowsTheGivenMessageAndGoesWithTheBox)
{
    const juce::String message = "Error Opening broken.zu4\r\n Invalid Preset Data";
    juce::WeakReference<FileErrorAlertWindow> watcher = new FileErrorAlertWindow (message);
    auto* alert = waitForAlert();
    ASSERT_NE (alert, nullptr);

    const auto shown = read (*alert);
    EXPECT_EQ (shown.title, "File Error");
    EXPECT_EQ (shown.message, message);
    EXPECT_EQ (shown.buttons, juce::StringArray ("OK"));
    EXPECT_NE (watcher.get(), nullptr);

    dismiss (*alert);
    EXPECT_EQ (watcher.get(), nullptr);
}
