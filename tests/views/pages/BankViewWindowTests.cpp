/*
 * Steps a BankView through its pages with clicks in a window, where it can also be checked that
 * the page and the arrows are really showing. BankWindow is window and fixture in one: its
 * constructor fills the bank, shows it and pumps messages, and the test then clicks and reads the
 * first view's name.
 */
#include "BankProbe.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

using namespace BankProbe;

namespace
{
    // A window holding a bank of 12 views, 4 to a page, clicked on as the user clicks.
    class BankWindow : public TestWindow, public ::testing::Test
    {
    protected:
        BankWindow()
        {
            juce::Array<juce::Component*> views;
            for (int i = 0; i < 12; ++i)
            {
                views.add (new juce::Component ("View " + juce::String (i)));
                views.getLast()->setSize (300, 200);
            }

            bank.setControls (views);
            bank.setControlsPerBank (4);
            bank.setSize (1200, 200);

            setSize (1200, 220);
            addAndMakeVisible (bank);
            pump();
        }

        juce::String firstShown() { return shownViews (bank)[0]->getName(); }

        BankView bank { {}, true };
    };
}

TEST_F (BankWindow, ClicksOnTheArrowsStepThroughThePagesWithoutWrappingAround)
{
    auto* next = nextArrow (bank);
    auto* previous = previousArrow (bank);
    // isShowing also requires every parent up to the window to be visible.
    ASSERT_TRUE (next->isShowing() && previous->isShowing());

    // The pages start at "View 0", "View 4" and "View 8"; a click past either end must leave the
    // name unchanged.
    const struct { juce::Button* arrow; const char* firstShown; } clicks[] = {
        { previous, "View 0" }, { next, "View 4" }, { next, "View 8" }, { previous, "View 4" },
        { next, "View 8" }, { next, "View 8" }, { previous, "View 4" }, { previous, "View 0" },
    };

    for (const auto& c : clicks)
    {
        click (*c.arrow);
        SCOPED_TRACE (c.arrow->getName() + " to " + c.firstShown);

        EXPECT_EQ (firstShown(), c.firstShown);
        EXPECT_TRUE (shownPage (bank)->isShowing());
        EXPECT_TRUE (next->isShowing() && previous->isShowing());
    }
}
