/*
 * Clicks and hovers over the two view selectors in a test window, then checks which page numbers
 * are reported and which pictures are drawn. One recording listener is registered with both
 * selectors, so a report from the wrong one would show up too. The tests rely on the order of the
 * shared rows: a tab's index is also its page and its child index, and the parts run from the
 * bottom of the z-order up.
 */
#include "editor/TabSelectorButtons.h"
#include "editor/ZU49ProductProductImageViewSelector.h"
#include "Pixels.h"
#include "ResourceTable.h"
#include "RecordingEditorListeners.h"
#include "SelectorRows.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

    // Both selectors in a window on the display, the tab row under the product picture.
    class SelectorWindow : public TestWindow, public ::testing::Test
    {
    protected:
        SelectorWindow()
        {
            setSize (1200, 400);
            addAndMakeVisible (product);
            addAndMakeVisible (tabs);
            tabs.setTopLeftPosition (0, 350);
            product.addListener (&listener);
            tabs.addListener (&listener);
            pump();
        }

        // Clearing first limits the result to this one click, so an empty list means that the
        // click was not reported at all.
        std::vector<int> heardAfterClickAt (juce::Component& target, juce::Point<int> point)
        {
            listener.heard.clear();
            clickAt (target, point);
            return listener.heard;
        }

        juce::ImageButton& part (const char* name)
        {
            for (auto* child : product.getChildren())
                if (child->getName() == name)
                    return dynamic_cast<juce::ImageButton&> (*child);

            throw std::runtime_error (name);
        }

        ZU49ProductProductImageViewSelector product;
        TabSelectorButtons tabs;
        RecordingViewListener listener;
    };
}

// Where parts overlap, the one above takes the click.
TEST_F (SelectorWindow, AClickOnTheProductPictureReportsThePartOnTopThere)
{
    const struct { juce::Point<int> point; int viewId; } cases[] = {
        { { 340,  70 }, 4 },   // roll mode over the transport block
        { { 250,  70 }, 6 },   // octave over the transport block
        { { 300, 100 }, 5 },   // the transport block itself
        { {  50,  50 }, 7 },
        { { 100, 200 }, 3 },
        { { 600,  20 }, 1 },
        { { 600,  60 }, 2 },
        { { 600, 300 }, 6 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (heardAfterClickAt (product, c.point), (std::vector<int> { c.viewId })) << c.point.toString();
}

// Every point of a part's rectangle takes clicks, whatever its picture draws there: each corner
// pixel that no part above covers and that lies on the selector. (The parts' pictures are opaque
// today; a transparent corner would be clicked here just the same.)
TEST_F (SelectorWindow, EachCornerOfAPartsRectangleTakesTheClick)
{
    for (size_t i = 0; i < std::size (partRows); ++i)
    {
        const auto& row = partRows[i];
        // Right and bottom of a rectangle lie just outside it, so its last pixel is at size - 1.
        const auto size = row.bounds.getBottomRight() - row.bounds.getPosition();
        const juce::Point<int> corners[] = { { 0, 0 }, { size.x - 1, 0 }, { 0, size.y - 1 }, { size.x - 1, size.y - 1 } };

        const auto uncovered = [&] (juce::Point<int> p)
        {
            // Later rows lie higher in the z-order, so only they can cover this one. The transport
            // block at 244, 65 loses its top left corner to the octave button, and its other three
            // are clicked.
            for (size_t above = i + 1; above < std::size (partRows); ++above)
                if (partRows[above].bounds.contains (p))
                    return false;

            // The keybed's rectangle ends at y 341 but the selector at 340, so the keybed's bottom
            // corners are left out.
            return product.getLocalBounds().contains (p);
        };

        int clicked = 0;

        for (auto corner : corners)
        {
            if (! uncovered (row.bounds.getPosition() + corner))
                continue;

            ++clicked;
            EXPECT_EQ (heardAfterClickAt (part (row.name), corner), (std::vector<int> { row.viewId }))
                << row.name << " at " << corner.toString();
        }

        // Without this count a part whose corners were all skipped would pass unclicked.
        EXPECT_GT (clicked, 0) << row.name;
    }
}

TEST_F (SelectorWindow, APictureOutsideEveryPartReportsNothing)
{
    // The point lies right of the switches, which end at x 908, and above the keybed, which begins
    // at y 142.
    EXPECT_TRUE (heardAfterClickAt (product, { 1000, 60 }).empty());
}

TEST_F (SelectorWindow, EachTabReportsItsPageOnceAndAClickChangesNoMark)
{
    for (const auto& row : tabRows)
    {
        EXPECT_EQ (heardAfterClickAt (tabs, row.bounds.getCentre()), (std::vector<int> { row.viewId })) << row.name;

        // Reporting and marking are separate: a click only tells the listener, and setSelectedView
        // sets the mark.
        for (auto* button : tabs.getChildren())
            EXPECT_FALSE (dynamic_cast<juce::Button&> (*button).getToggleState()) << row.name;
    }
}

TEST_F (SelectorWindow, ClickingTheMarkedTabReportsItsPageAgain)
{
    tabs.setSelectedView (5);

    EXPECT_EQ (heardAfterClickAt (tabs, tabRows[5].bounds.getCentre()), (std::vector<int> { 5 }));
    EXPECT_EQ (heardAfterClickAt (tabs, tabRows[5].bounds.getCentre()), (std::vector<int> { 5 }));
    EXPECT_TRUE (dynamic_cast<juce::Button&> (*tabs.getChildComponent (5)).getToggleState());
}

TEST_F (SelectorWindow, AMarkedTabKeepsItsDownPictureUnderTheMouseAndAnotherShowsItsOverPicture)
{
    tabs.setSelectedView (2);
    auto& marked = dynamic_cast<juce::ImageButton&> (*tabs.getChildComponent (2));
    auto& other = dynamic_cast<juce::ImageButton&> (*tabs.getChildComponent (3));

    const auto drawn = [] (juce::Component& c) { return c.createComponentSnapshot (c.getLocalBounds(), false); };

    moveTo (marked, { 20, 20 });
    // A marked tab shows its down picture without the mouse as well, so the picture check proves
    // something only if the tab really is hovered.
    ASSERT_TRUE (marked.isOver());
    EXPECT_TRUE (Pixels::same (drawn (marked), ResourceTable::getImage (tabRows[2].down)));

    moveTo (other, { 20, 20 });
    ASSERT_TRUE (other.isOver());
    EXPECT_TRUE (Pixels::same (drawn (other), ResourceTable::getImage (tabRows[3].over)));
    EXPECT_TRUE (Pixels::same (drawn (marked), ResourceTable::getImage (tabRows[2].down)));
}
