/*
 * Checks how the editor page lays out its parts and swaps its views. The page's children are read
 * by index, with the background first, then the tab row, the product picture and last the view
 * shown, so adding or reordering a child breaks these tests. Views are told apart by dynamic type
 * through viewKinds, a table indexed by view id. Selecting a view must also move the marks on both
 * selectors, which are compared with the shared row tables.
 */
#include "ComponentSearch.h"
#include "EditorPage.h"
#include "MessageLoop.h"
#include "Pixels.h"
#include "ResourceTable.h"
#include "SelectorRows.h"
#include "editor/MainSectionView.h"
#include "pages/KeybedControlView.h"
#include "pages/KnobBank.h"
#include "pages/PadBank.h"
#include "pages/RollModeBank.h"
#include "pages/SustainBank.h"
#include "pages/SwitchBank.h"
#include "pages/TransportBank.h"
#include "pages/WheelBank.h"

#include <gtest/gtest.h>

namespace
{
    // The kind of each view, in page order, and its size.
    const struct { std::function<bool (juce::Component*)> isKind; int height; } viewKinds[] = {
        { [] (juce::Component* c) { return dynamic_cast<MainSectionView*> (c) != nullptr; },   200 },
        { [] (juce::Component* c) { return dynamic_cast<KnobBank*> (c) != nullptr; },          200 },
        { [] (juce::Component* c) { return dynamic_cast<SwitchBank*> (c) != nullptr; },        200 },
        { [] (juce::Component* c) { return dynamic_cast<PadBank*> (c) != nullptr; },           200 },
        { [] (juce::Component* c) { return dynamic_cast<RollModeBank*> (c) != nullptr; },      200 },
        { [] (juce::Component* c) { return dynamic_cast<TransportBank*> (c) != nullptr; },     200 },
        { [] (juce::Component* c) { return dynamic_cast<KeybedControlView*> (c) != nullptr; }, 300 },
        { [] (juce::Component* c) { return dynamic_cast<WheelBank*> (c) != nullptr; },         200 },
        { [] (juce::Component* c) { return dynamic_cast<SustainBank*> (c) != nullptr; },       200 },
    };

    class EditorPageTest : public EditorPage, public ::testing::Test {};
}

TEST_F (EditorPageTest, BackgroundAtTheBackThenTheTabRowAndTheProductPicture)
{
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 0, 1200, 700));
    EXPECT_NE (dynamic_cast<CustomLook*> (&page->getLookAndFeel()), nullptr);
    // Three fixed children plus the view shown; the other views are not children of the page while
    // hidden.
    ASSERT_EQ (page->getNumChildComponents(), 4);

    auto* background = dynamic_cast<juce::ImageComponent*> (page->getChildComponent (0));
    ASSERT_NE (background, nullptr);
    EXPECT_EQ (background->getName(), "Background Image");
    EXPECT_EQ (background->getBounds(), juce::Rectangle<int> (0, 0, 1200, 700));
    EXPECT_TRUE (background->isVisible());
    EXPECT_TRUE (Pixels::same (background->getImage(), ResourceTable::getImage (29)));

    EXPECT_EQ (page->getChildComponent (1), tabs);
    EXPECT_EQ (tabs->getBounds(), juce::Rectangle<int> (0, 450, 1200, 40));
    EXPECT_TRUE (tabs->isVisible());
    EXPECT_EQ (page->getChildComponent (2), product);
    // Centred across the page: (1200 - 1151) / 2 = 24.5, cut to 24.
    EXPECT_EQ (product->getBounds(), juce::Rectangle<int> (24, 50, 1151, 340));
    EXPECT_TRUE (product->isVisible());
}

TEST (EditorPageBuilding, TheProductPictureIsCentredWhereverItStood)
{
    EngineTest engineTest;
    auto* product = new ZU49ProductProductImageViewSelector();
    // A position away from the final one shows that the page places the picture itself.
    product->setTopLeftPosition (300, 7);
    EditorComponent page (new TabSelectorButtons(), product, engineTest.engine, ZU49Product::numKnobs, ZU49Product::numPads, ZU49Product::numSwitches);

    EXPECT_EQ (product->getPosition(), juce::Point<int> (24, 50));
}

TEST (EditorPageBuilding, WithoutSelectorsThePageStillShowsItsViews)
{
    // Stands first so that the engine outlives the page.
    EngineTest engineTest;
    EditorComponent page (nullptr, nullptr, engineTest.engine,
                          ZU49Product::numKnobs, ZU49Product::numPads, ZU49Product::numSwitches);

    // With no selectors the view moves up to index 1, right after the background.
    ASSERT_EQ (page.getNumChildComponents(), 2);
    EXPECT_TRUE (viewKinds[0].isKind (page.getChildComponent (1)));
    // Switching has to work with null selectors too, when there are no marks to move.
    page.viewSelected (6);
    EXPECT_TRUE (viewKinds[6].isKind (page.getChildComponent (1)));
}

TEST_F (EditorPageTest, ANewPageShowsTheMainViewWithItsTabMarkedAndItsButtonsDownTheLeft)
{
    auto* view = shownView();
    ASSERT_NE (view, nullptr);
    ASSERT_TRUE (viewKinds[0].isKind (view));
    EXPECT_EQ (view->getBounds(), juce::Rectangle<int> (0, 490, 1200, 200));
    EXPECT_TRUE (view->isVisible());

    EXPECT_TRUE (tab (0).getToggleState());
    EXPECT_EQ (tab (0).getName(), "Main View Selector Button");

    // The cast passes over children that are not buttons. No button is marked, because the main
    // view has no part in the picture that leads to it.
    for (auto* part : product->getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (part))
        {
            EXPECT_FALSE (button->getToggleState()) << button->getName();
        }

    const char* names[] = { "Get From Hardware", "Send To Hardware", "Save To File", "Load From File" };
    // Rows are 45 apart: 35 for the button and a gap of 10. The first starts 5 below the view's
    // top edge at 490.
    const int ys[] = { 495, 540, 585, 630 };

    for (int i = 0; i < 4; ++i)
    {
        auto* button = ComponentSearch::named (*page, names[i]);
        ASSERT_NE (button, nullptr) << names[i];
        // A button's bounds are relative to its parent, so they are converted to page coordinates
        // before the comparison.
        EXPECT_EQ (page->getLocalArea (button->getParentComponent(), button->getBounds()),
                   juce::Rectangle<int> (5, ys[i], 249, 35)) << names[i];
    }
}

//==============================================================================
class ViewSelected : public EditorPage, public ::testing::TestWithParam<int> {};

TEST_P (ViewSelected, ShowsOnlyThatViewAndBothSelectorsMarkIt)
{
    const int viewId = GetParam();
    page->viewSelected (viewId);

    auto* view = shownView();

    // The parameter also takes -1 and 9, one past either end of viewKinds. These leave the view
    // area empty, with the background and the two selectors as the only children, and must not be
    // used as an index into the table.
    if (viewId < 0 || viewId > 8)
    {
        EXPECT_EQ (view, nullptr);
        EXPECT_EQ (page->getNumChildComponents(), 3);
    }
    else
    {
        ASSERT_NE (view, nullptr);
        EXPECT_TRUE (viewKinds[viewId].isKind (view));
        EXPECT_TRUE (view->isVisible());
        EXPECT_EQ (view->getBounds(), juce::Rectangle<int> (0, 490, 1200, viewKinds[viewId].height));
        EXPECT_EQ (page->getNumChildComponents(), 4);
        // The view comes after both selectors, so one shown later still ends up at index 3.
        EXPECT_EQ (page->getChildComponent (3), view);
    }

    // Row i of the table has to describe child i of the tab row.
    for (size_t i = 0; i < std::size (tabRows); ++i)
        EXPECT_EQ (tab ((int) i).getToggleState(), tabRows[i].viewId == viewId) << tabRows[i].name;

    // The part buttons start at child 1 of the picture, so row i is child 1 + i. Several parts can
    // lead to one view, and then all of them are marked.
    for (size_t i = 0; i < std::size (partRows); ++i)
        EXPECT_EQ (dynamic_cast<juce::Button&> (*product->getChildComponent (1 + (int) i)).getToggleState(),
                   partRows[i].viewId == viewId) << partRows[i].name;
}

TEST_P (ViewSelected, ComingBackFromAnotherViewShowsItAgain)
{
    const int viewId = GetParam();
    page->viewSelected (viewId);
    // The detour needs a view other than the one tested: id 3 goes by way of 4, the rest by way of
    // 3.
    page->viewSelected (viewId == 3 ? 4 : 3);
    page->viewSelected (viewId);

    auto* view = shownView();

    if (viewId < 0 || viewId > 8)
        EXPECT_EQ (view, nullptr);
    else
        EXPECT_TRUE (view != nullptr && viewKinds[viewId].isKind (view));
}

// The end of Range() is exclusive, so the ids run from -1 to 9, eleven cases for each test.
// pageName() has to give a different name for each id, since GoogleTest requires unique test
// names.
INSTANTIATE_TEST_SUITE_P (Pages, ViewSelected, ::testing::Range (-1, 10),
                          [] (const ::testing::TestParamInfo<int>& page) { return pageName (page.param); });
