// The error boxes: their titles, messages and button on the display, and the weak reference that
// reads null once the user has dismissed a box.

#include "dialogs/FileErrorAlertWindow.h"
#include "dialogs/MidiErrorAlertWindow.h"
#include "platform/DesktopLook.h"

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

namespace
{
    // Rows of the picture holding text (dark pixels on the light box), as bands of rows.
    int textBandsIn (const juce::Image& picture, int bottom)
    {
        int bands = 0;
        bool inBand = false;

        for (int y = 0; y < bottom; ++y)
        {
            bool dark = false;

            for (int x = 4; x < picture.getWidth() - 4 && ! dark; ++x)
                dark = picture.getPixelAt (x, y).getBrightness() < 0.4f;

            bands += dark && ! inBand ? 1 : 0;
            inBand = dark;
        }

        return bands;
    }
}

// In the program's light look, the box is as wide as its longest line, so its lines break where
// the message breaks them: the title and three lines, no word left alone on a fourth.
TEST_F (AlertTest, MidiErrorBoxInTheDesktopLookShowsTitleAndThreeWholeLines)
{
    DesktopLook look;
    juce::LookAndFeel::setDefaultLookAndFeel (&look);

    new MidiErrorAlertWindow();
    auto* alert = waitForAlert();
    ASSERT_NE (dynamic_cast<DesktopAlertWindow*> (alert), nullptr);

    const auto picture = alert->createComponentSnapshot (alert->getLocalBounds());
    EXPECT_EQ (textBandsIn (picture, buttonsOf (*alert).front()->getY()), 4);
    EXPECT_GE (picture.getPixelAt (alert->getWidth() / 2, 4).getBrightness(), 0.9f);   // light, not JUCE's dark grey

    // Centred on the screen, and its button centred in it.
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea;
    EXPECT_NEAR (alert->getBounds().getCentreX(), screen.getCentreX(), 1);
    EXPECT_NEAR (buttonsOf (*alert).front()->getBounds().getCentreX(), alert->getWidth() / 2, 1);

    dismiss (*alert);
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
