/*
 * Checks how the two view selectors are built, how they mark a page and how they report clicks,
 * without a window. The shared rows give the expected state of each button, and a button is found
 * by its child index. Clicks are imitated by calling buttonClicked directly, so no message loop is
 * needed.
 */
#include "editor/TabSelectorButtons.h"
#include "editor/ZU49ProductProductImageViewSelector.h"
#include "Pixels.h"
#include "ResourceTable.h"
#include "RecordingEditorListeners.h"
#include "SelectorRows.h"

#include <gtest/gtest.h>

namespace
{
    // Gives null for an index out of range or a child of another type, so the result needs a check
    // before it is dereferenced.
    juce::ImageButton* buttonAt (ViewSelector& selector, int childIndex)
    {
        return dynamic_cast<juce::ImageButton*> (selector.getChildComponent (childIndex));
    }

    void expectButton (juce::ImageButton* button, const SelectorRow& row)
    {
        // The assertion leaves only this helper, not the calling test, so a missing button doesn't
        // stop the checks of the remaining rows.
        ASSERT_NE (button, nullptr) << row.name;
        EXPECT_EQ (button->getName(), row.name);
        EXPECT_EQ (button->getBounds(), row.bounds) << row.name;
        EXPECT_TRUE (button->isVisible()) << row.name;
        EXPECT_FALSE (button->getToggleState()) << row.name;
        // A button that toggled itself on a click would change its mark without setSelectedView.
        EXPECT_FALSE (button->getClickingTogglesState()) << row.name;
        EXPECT_TRUE (Pixels::same (button->getNormalImage(), ResourceTable::getImage (row.normal))) << row.name;
        EXPECT_TRUE (Pixels::same (button->getOverImage(), ResourceTable::getImage (row.over))) << row.name;
        EXPECT_TRUE (Pixels::same (button->getDownImage(), ResourceTable::getImage (row.down))) << row.name;
    }

    // The button as it draws itself now.
    juce::Image drawn (juce::Component& button)
    {
        return button.createComponentSnapshot (button.getLocalBounds(), false);
    }

}

TEST (TabSelectorButtons, NineTabsSideBySideInPageOrderWithTheirPictures)
{
    TabSelectorButtons tabs;

    EXPECT_EQ (tabs.getBounds(), juce::Rectangle<int> (0, 0, 1200, 40));
    ASSERT_EQ (tabs.getNumChildComponents(), (int) std::size (tabRows));

    for (size_t i = 0; i < std::size (tabRows); ++i)
        expectButton (buttonAt (tabs, (int) i), tabRows[i]);
}

TEST (ProductImageViewSelector, PictureAtTheBackThenThePartsInRegistrationOrder)
{
    ZU49ProductProductImageViewSelector product;

    EXPECT_EQ (product.getBounds(), juce::Rectangle<int> (0, 0, 1151, 340));
    // The extra child is the picture, which takes index 0 and shifts each part's index up by one.
    ASSERT_EQ (product.getNumChildComponents(), 1 + (int) std::size (partRows));

    auto* picture = dynamic_cast<juce::ImageComponent*> (product.getChildComponent (0));
    ASSERT_NE (picture, nullptr);
    EXPECT_EQ (picture->getName(), "");
    EXPECT_EQ (picture->getBounds(), juce::Rectangle<int> (0, 0, 1151, 340));
    EXPECT_TRUE (picture->isVisible());
    EXPECT_TRUE (Pixels::same (picture->getImage(), ResourceTable::getImage (2)));

    for (size_t i = 0; i < std::size (partRows); ++i)
        expectButton (buttonAt (product, 1 + (int) i), partRows[i]);
}

//==============================================================================
// Both selectors with one page marked.
class SetSelectedView : public ::testing::TestWithParam<int>
{
protected:
    SetSelectedView()
    {
        // The listeners are added before the marking, so a report caused by setSelectedView would
        // be recorded.
        tabs.addListener (&listener);
        product.addListener (&listener);
        tabs.setSelectedView (GetParam());
        product.setSelectedView (GetParam());
    }

    // Every button of the selector: on and drawn with its down picture when its page is marked,
    // off and drawn with its normal picture otherwise.
    template <size_t n>
    void expectMarked (ViewSelector& selector, int firstChild, const SelectorRow (&rows)[n])
    {
        // A page can own several rows or none: page 6 marks both the keybed and the octave button
        // of the product picture, page 0 none of its parts.
        for (size_t i = 0; i < n; ++i)
        {
            auto* button = buttonAt (selector, firstChild + (int) i);
            ASSERT_NE (button, nullptr);
            const bool marked = rows[i].viewId == GetParam();
            EXPECT_EQ (button->getToggleState(), marked) << rows[i].name;
            EXPECT_TRUE (Pixels::same (drawn (*button), ResourceTable::getImage (marked ? rows[i].down : rows[i].normal)))
                << rows[i].name;
        }
    }

    TabSelectorButtons tabs;
    ZU49ProductProductImageViewSelector product;
    RecordingViewListener listener;
};

TEST_P (SetSelectedView, MarksExactlyTheButtonsOfThePageAndTellsNobody)
{
    expectMarked (tabs, 0, tabRows);
    expectMarked (product, 1, partRows);
    EXPECT_TRUE (listener.heard.empty());
}

TEST_P (SetSelectedView, MarkingAnotherPageUnmarksThisOne)
{
    // The detour needs a page other than the tested one: page 0 goes by way of 1, the others by
    // way of 0. Coming back has to clear the detour's mark as well as set this one.
    tabs.setSelectedView (GetParam() == 0 ? 1 : 0);
    product.setSelectedView (GetParam() == 0 ? 1 : 0);
    tabs.setSelectedView (GetParam());
    product.setSelectedView (GetParam());

    expectMarked (tabs, 0, tabRows);
    expectMarked (product, 1, partRows);
}

// Range leaves out its end, so the pages run from -1 to 9. Both ends match no row and must leave
// every button unmarked; pageName turns them into MinusOne and Number9, as a test name can't hold
// a minus sign.
INSTANTIATE_TEST_SUITE_P (Pages, SetSelectedView, ::testing::Range (-1, 10),
                          [] (const ::testing::TestParamInfo<int>& page) { return pageName (page.param); });

//==============================================================================
TEST (ViewSelector, EachListenerOnceLastAddedFirstAndANullListenerIgnored)
{
    TabSelectorButtons tabs;
    std::vector<const char*> order;

    // Both listeners write to one log, which makes the order between them visible.
    struct Named final : public ViewSelector::Listener
    {
        Named (std::vector<const char*>& o, const char* n) : log (o), name (n) {}
        void viewSelected (int) override { log.push_back (name); }
        std::vector<const char*>& log;
        const char* name;
    } a (order, "a"), b (order, "b");

    tabs.addListener (nullptr);
    tabs.addListener (&a);
    tabs.addListener (&b);
    // Adding this listener again must neither make it report twice nor move it ahead of the other.
    tabs.addListener (&a);
    tabs.buttonClicked (buttonAt (tabs, 4));

    EXPECT_EQ (order, (std::vector<const char*> { "b", "a" }));
}

// The button is owned once however often it is registered.
TEST (ViewSelector, AButtonRegisteredTwiceReportsOnceForEachRegistrationAndAStrangerNotAtAll)
{
    struct TwiceRegistered final : public ViewSelector
    {
        TwiceRegistered()
        {
            auto* b = new juce::TextButton ("b");
            addSelectorButton (3, b);
            addSelectorButton (5, b);
            button = b;
        }
        juce::Button* button;
    } selector;

    RecordingViewListener listener;
    selector.addListener (&listener);
    juce::TextButton stranger ("stranger");

    selector.buttonClicked (selector.button);
    selector.buttonClicked (&stranger);

    EXPECT_EQ (listener.heard, (std::vector<int> { 3, 5 }));
}
