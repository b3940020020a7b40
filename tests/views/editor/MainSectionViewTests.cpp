/*
 * Checks the main page's four picture buttons in a view built on the test engine: their place,
 * pictures, pressed look and reports to a listener. The tests reach the buttons by child index, so
 * the order in which the view adds them must match the order of the rows.
 */
#include "editor/MainSectionView.h"
#include "EngineTest.h"
#include "MessageLoop.h"
#include "RecordingEditorListeners.h"
#include "Pixels.h"
#include "ResourceTable.h"

#include <gtest/gtest.h>

namespace
{
    // The main page's buttons from the top: name, pictures (the normal one also when pressed).
    const struct { const char* name; int normal, over; } mainButtonRows[] = {
        { "Get From Hardware", 64, 65 },
        { "Send To Hardware",  70, 71 },
        { "Save To File",      68, 69 },
        { "Load From File",    66, 67 },
    };


    class MainSectionViewTest : public EngineTest, public ::testing::Test
    {
    protected:
        // The index must be in range, since a missing child gives a null pointer. A child of
        // another type makes the cast throw std::bad_cast, which fails the test.
        juce::ImageButton& button (int i) { return dynamic_cast<juce::ImageButton&> (*view.getChildComponent (i)); }

        MainSectionView view { engine };
    };
}

TEST_F (MainSectionViewTest, FourPictureButtonsStackedAtTheLeft)
{
    EXPECT_EQ (view.getBounds(), juce::Rectangle<int> (0, 0, 1200, 200));
    ASSERT_EQ (view.getNumChildComponents(), 4);

    for (int i = 0; i < 4; ++i)
    {
        const auto& row = mainButtonRows[i];
        auto& b = button (i);
        EXPECT_EQ (b.getName(), row.name);
        // Tops are 45 apart and buttons 35 high, so 10 pixels lie between them: i = 2 gives y 95
        // to 130.
        EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (5, 5 + 45 * i, 249, 35)) << row.name;
        EXPECT_TRUE (b.isVisible()) << row.name;
        EXPECT_TRUE (Pixels::same (b.getNormalImage(), ResourceTable::getImage (row.normal))) << row.name;
        EXPECT_TRUE (Pixels::same (b.getOverImage(), ResourceTable::getImage (row.over))) << row.name;
        EXPECT_TRUE (Pixels::same (b.getDownImage(), ResourceTable::getImage (row.normal))) << row.name;
    }
}

TEST_F (MainSectionViewTest, PressedButtonShowsItsNormalPicture)
{
    auto& b = button (1);
    b.setState (juce::Button::buttonDown);

    EXPECT_TRUE (Pixels::same (b.createComponentSnapshot (b.getLocalBounds(), false), ResourceTable::getImage (70)));
    b.setState (juce::Button::buttonNormal);
}

TEST_F (MainSectionViewTest, AListenerAddedTwiceHearsEachButtonOnce)
{
    RecordingButtonNames listener;
    view.addButtonListener (&listener);
    view.addButtonListener (&listener);

    for (int i = 0; i < 4; ++i)
        button (i).triggerClick();

    // triggerClick only posts a message, so the listener has heard nothing until the queue is run.
    ASSERT_TRUE (runPostedMessages());
    EXPECT_EQ (listener.heard, juce::StringArray ("Get From Hardware", "Send To Hardware", "Save To File", "Load From File"));
}
