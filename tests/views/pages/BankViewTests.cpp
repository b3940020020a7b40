/*
 * Checks how BankView cuts its views into pages, where it puts the page and the arrows, and how
 * the arrows step. makeBank builds a filled bank, and the BankProbe helpers read the shown page
 * back from the bank's children and click its arrows through the message loop, so no window is
 * needed. The paging test runs once for each row of a table of view counts and page sizes, and the
 * remaining tests each build one bank for one rule.
 */
#include "BankProbe.h"
#include "CaseName.h"
#include "ResourceTable.h"

#include <gtest/gtest.h>

using namespace BankProbe;

namespace
{
    // A bank of n plain 300 x 200 views named "View 0" to "View n-1", sized as the pages size it.
    std::unique_ptr<BankView> makeBank (int numViews, int perPage, bool withArrows = true)
    {
        auto bank = std::make_unique<BankView> (juce::String(), withArrows);

        juce::Array<juce::Component*> views;
        for (int i = 0; i < numViews; ++i)
        {
            auto* view = new juce::Component ("View " + juce::String (i));
            view->setSize (300, 200);
            views.add (view);
        }

        bank->setControls (views);
        // The pages appear with this call; views handed over without a page size stay unpaged.
        bank->setControlsPerBank (perPage);
        bank->setSize (1200, 200);
        return bank;
    }

    // Names instead of pointers make a failed comparison readable.
    juce::StringArray namesOf (const juce::Array<juce::Component*>& views)
    {
        juce::StringArray names;
        for (auto* v : views)
            names.add (v->getName());

        return names;
    }

    // The pages expected are the views divided by perPage, rounded up: 6 views by 4 give 2. With
    // no views or a page size of 0 there are none.
    struct PagingCase
    {
        int views, perPage, pages;
    };

    // gtest finds this through the type of its argument, so it must stay in the same namespace as
    // PagingCase.
    void PrintTo (const PagingCase& c, std::ostream* os) { *os << c.views << " views by " << c.perPage; }

    // gtest wants a different name for each case, so no two rows may share both numbers.
    std::string nameOf (const ::testing::TestParamInfo<PagingCase>& info)
    {
        return caseName (juce::String (info.param.views) + " views by " + juce::String (info.param.perPage));
    }
}

//==============================================================================
class BankPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P (BankPaging, CutsTheViewsIntoPagesInOrderAndShowsArrowsOnlyForTwoOrMore)
{
    const auto c = GetParam();
    auto bank = makeBank (c.views, c.perPage);

    ASSERT_NE (nextArrow (*bank), nullptr);
    ASSERT_NE (previousArrow (*bank), nullptr);

    // With no page shown the walk returns an empty list, which is what the rows expecting 0 pages
    // rely on. The views it returns are read after the bank has moved on, so they must outlive
    // their page's turn.
    const auto pages = everyPage (*bank);
    ASSERT_EQ (pages.size(), c.pages);

    for (int k = 0; k < pages.size(); ++k)
    {
        SCOPED_TRACE ("page " + std::to_string (k));
        juce::StringArray expected;
        // The last page may be short: with 6 views by 4, page 1 runs from 4 to min (8, 6) and
        // holds "View 4" and "View 5".
        for (int i = k * c.perPage; i < juce::jmin ((k + 1) * c.perPage, c.views); ++i)
            expected.add ("View " + juce::String (i));

        EXPECT_EQ (namesOf (pages[k]), expected);

        // Views stand side by side from x = 40, so the second one on a page starts at 340. The
        // count restarts on each page.
        for (int i = 0; i < pages[k].size(); ++i)
            EXPECT_EQ (pages[k][i]->getBounds(), juce::Rectangle<int> (40 + i * 300, 0, 300, 200));
    }

    // Walking the pages leaves the last one shown: both arrows stay visible there too.
    EXPECT_EQ (nextArrow (*bank)->isVisible(), c.pages >= 2);
    EXPECT_EQ (previousArrow (*bank)->isVisible(), c.pages >= 2);
    // At most one, as a bank without pages has none attached.
    EXPECT_LE (pagesAttached (*bank).size(), 1);
}

// The rows cover full pages, a short last page (6 by 4), single pages that keep the arrows hidden,
// and the two empty cases, no views and a page size of 0.
INSTANTIATE_TEST_SUITE_P (ViewsAndPageSizes, BankPaging,
                          ::testing::Values (PagingCase { 12, 4, 3 }, PagingCase { 16, 4, 4 },
                                             PagingCase { 36, 4, 9 }, PagingCase { 6, 4, 2 },
                                             PagingCase { 4, 4, 1 }, PagingCase { 1, 1, 1 },
                                             PagingCase { 2, 2, 1 }, PagingCase { 0, 4, 0 },
                                             PagingCase { 5, 0, 0 }),
                          nameOf);

//==============================================================================
TEST (BankView, ShowsOnlyTheCurrentPageAcrossTheBankAndJustBelowItsTop)
{
    auto bank = makeBank (12, 4);

    const auto attached = pagesAttached (*bank);
    // Pages that are not shown must be detached, not merely hidden, or this count would be 3.
    ASSERT_EQ (attached.size(), 1);
    EXPECT_TRUE (attached[0]->isVisible());
    EXPECT_EQ (attached[0]->getBounds(), juce::Rectangle<int> (0, 15, 1200, 200));
    EXPECT_EQ (namesOf (shownViews (*bank)), juce::StringArray ("View 0", "View 1", "View 2", "View 3"));

    // The arrows lie above the page.
    EXPECT_LT (bank->getIndexOfChildComponent (attached[0]), bank->getIndexOfChildComponent (nextArrow (*bank)));
    EXPECT_LT (bank->getIndexOfChildComponent (attached[0]), bank->getIndexOfChildComponent (previousArrow (*bank)));
}

TEST (BankView, ArrowsAreNamedPicturedAndPlacedAtTheTopCorners)
{
    auto bank = makeBank (12, 4);

    // The three numbers are ResourceTable indices. The x of 1170 is 30 less than the bank's width
    // of 1200, so it changes with the size set in makeBank.
    const struct { juce::Button* arrow; int normal, over, down; juce::Point<int> place; } arrows[] = {
        { nextArrow (*bank), 33, 35, 34, { 1170, 5 } },
        { previousArrow (*bank), 30, 32, 31, { 10, 5 } },
    };

    for (const auto& a : arrows)
    {
        auto* image = dynamic_cast<juce::ImageButton*> (a.arrow);
        ASSERT_NE (image, nullptr);
        SCOPED_TRACE (image->getName());

        EXPECT_EQ (image->getBounds(), juce::Rectangle<int> (a.place.x, a.place.y, 17, 26));
        EXPECT_TRUE (image->isAlwaysOnTop());
        EXPECT_FALSE (image->getWantsKeyboardFocus());
        // Two juce::Image objects are equal only when they share the same pixel data, so this asks
        // for the table's own image, not a copy that looks alike.
        EXPECT_EQ (image->getNormalImage(), ResourceTable::getImage (a.normal));
        EXPECT_EQ (image->getOverImage(), ResourceTable::getImage (a.over));
        EXPECT_EQ (image->getDownImage(), ResourceTable::getImage (a.down));
    }
}

TEST (BankView, TheArrowsStepOnePageAtATimeWithoutWrappingAround)
{
    auto bank = makeBank (12, 4);
    auto* next = nextArrow (*bank);
    auto* previous = previousArrow (*bank);

    // A step that cannot move keeps the very page shown: no wrap-around, nothing rebuilt.
    const struct { juce::Button* arrow; const char* firstShown; bool moves; } steps[] = {
        { previous, "View 0", false }, { next, "View 4", true }, { next, "View 8", true },
        { next, "View 8", false }, { previous, "View 4", true }, { previous, "View 0", true },
        { previous, "View 0", false },
    };

    // Each row starts on the page where the one before left the bank, so the order of the rows
    // matters.
    for (const auto& s : steps)
    {
        auto* before = shownPage (*bank);
        step (*bank, s.arrow);
        SCOPED_TRACE (s.firstShown);

        ASSERT_NE (shownPage (*bank), nullptr);
        EXPECT_EQ (shownViews (*bank)[0]->getName(), s.firstShown);
        EXPECT_EQ (shownPage (*bank) != before, s.moves);
    }

    // It bears the next arrow's name but is not the bank's button. A bank that went by name would
    // step to "View 4" here.
    juce::TextButton stranger ("Left Bank Arrow");
    bank->buttonClicked (&stranger);
    EXPECT_EQ (shownViews (*bank)[0]->getName(), "View 0");
}

TEST (BankView, ViewsHandedOverBeforeThePageSizeBuildNoPageUntilItIsSet)
{
    BankView bank ({}, true);
    bank.setSize (1200, 200);

    juce::Array<juce::Component*> views;
    for (int i = 0; i < 6; ++i)
    {
        views.add (new juce::Component ("View " + juce::String (i)));
        views.getLast()->setSize (300, 200);
    }

    bank.setControls (views);
    EXPECT_TRUE (pagesAttached (bank).isEmpty());
    // The arrow already exists at this point and is only hidden.
    EXPECT_FALSE (nextArrow (bank)->isVisible());

    // 6 views by 4 make two pages, enough for the arrows to appear.
    bank.setControlsPerBank (4);
    EXPECT_EQ (namesOf (shownViews (bank)), juce::StringArray ("View 0", "View 1", "View 2", "View 3"));
    EXPECT_TRUE (nextArrow (bank)->isVisible());
}

TEST (BankView, WithoutArrowsItShowsTheFirstPageAndHasNoButtons)
{
    auto bank = makeBank (12, 4, false);

    EXPECT_EQ (nextArrow (*bank), nullptr);
    EXPECT_EQ (previousArrow (*bank), nullptr);
    EXPECT_EQ (bank->getNumChildComponents(), 1);
    // Read from the shown page directly, because everyPage returns nothing for a bank without
    // arrows.
    EXPECT_EQ (namesOf (shownViews (*bank))[0], "View 0");
}
