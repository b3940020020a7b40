/*
 * Runs the editor page in a window on the display and follows mouse clicks through the selectors
 * and buttons to the view shown and to the listeners. The last tests take the page away while an
 * editor, a menu or queued messages are still around. Window, page and engine are joined in one
 * fixture and share the message loop, which has to run before the effect of a click is checked.
 */
#include "ComponentSearch.h"
#include "EditorPage.h"
#include "MessageLoop.h"
#include "RecordingEditorListeners.h"
#include "SelectorRows.h"
#include "TestWindow.h"
#include "widgets/NumberBox.h"

#include <gtest/gtest.h>

namespace
{

    // The order of the clicks, and so the order expected in the listeners' records.
    const char* const mainButtonNames[] = { "Get From Hardware", "Send To Hardware", "Save To File", "Load From File" };

    // A new editor page filling a window on the display.
    class EditorPageWindow : public TestWindow, public EditorPage, public ::testing::Test
    {
    protected:
        // The bases are built first: TestWindow opens the window and EditorPage makes the page
        // with its preset, so this body only joins them.
        EditorPageWindow()
        {
            // TestWindow opens at 300 by 60, which would leave most of the page outside the window
            // and out of reach of clicks.
            setSize (1200, 700);
            addAndMakeVisible (*page);
            pump();
        }

        ~EditorPageWindow() override
        {
            // The order matters: an open menu closes, then the page goes, then leftover messages
            // run while window and engine still exist. If a test has already taken the page away,
            // reset() does nothing.
            juce::PopupMenu::dismissAllActiveMenus();
            page.reset();
            runPostedMessages();
        }

        // The first visible component of the shown view that passes the test.
        template <typename Kind>
        Kind* firstShown()
        {
            // Gives nullptr when no view is shown or nothing matches. isShowing() passes over
            // components that are hidden, or whose parent is.
            auto* view = shownView();
            return view == nullptr ? nullptr
                                   : dynamic_cast<Kind*> (ComponentSearch::find (*view, [] (juce::Component& c)
                                                               { return dynamic_cast<Kind*> (&c) != nullptr && c.isShowing(); }));
        }

        void clickMainButtons()
        {
            // Needs the main view on show, because the lookup gives nullptr for a button of a
            // hidden view.
            for (auto* name : mainButtonNames)
                click (*ComponentSearch::named (*page, name));

            // A failure here returns from this helper only; the calling test runs on.
            ASSERT_TRUE (runPostedMessages());
        }

        // The test window is itself one desktop component, and an open menu adds another.
        static bool menuIsOpen() { return juce::Desktop::getInstance().getNumComponents() > 1; }
    };
}

TEST_F (EditorPageWindow, AClickOnEitherSelectorShowsThatViewAndBothMarkIt)
{
    // Points are relative to the selector clicked. The cases mix the two selectors, so each has to
    // follow clicks made on the other. The keybed and octave parts both lead to view 6.
    const struct { const char* where; bool onTabs; juce::Point<int> point; int viewId; } cases[] = {
        { "keybed part",    false, { 600, 300 }, 6 },
        { "knobs tab",      true,  tabRows[1].bounds.getCentre(), 1 },
        { "octave part",    false, { 250,  70 }, 6 },
        { "roll mode part", false, { 340,  70 }, 4 },
        { "sustain tab",    true,  tabRows[8].bounds.getCentre(), 8 },
        { "transport part", false, { 300, 100 }, 5 },
        { "main tab",       true,  tabRows[0].bounds.getCentre(), 0 },
        { "pads part",      false, { 100, 200 }, 3 },
    };

    for (const auto& c : cases)
    {
        // The cast gives both branches the common type that the conditional needs.
        clickAt (c.onTabs ? static_cast<juce::Component&> (*tabs) : *product, c.point);

        ASSERT_NE (shownView(), nullptr) << c.where;
        EXPECT_EQ (shownView()->getY(), 490) << c.where;

        for (size_t i = 0; i < std::size (tabRows); ++i)
            EXPECT_EQ (tab ((int) i).getToggleState(), tabRows[i].viewId == c.viewId) << c.where << ": " << tabRows[i].name;

        for (size_t i = 0; i < std::size (partRows); ++i)
            EXPECT_EQ (dynamic_cast<juce::Button&> (*product->getChildComponent (1 + (int) i)).getToggleState(),
                       partRows[i].viewId == c.viewId) << c.where << ": " << partRows[i].name;
    }
}

TEST_F (EditorPageWindow, MainButtonsReachAListenerOnlyOnceItIsAddedAndThenOncePerClick)
{
    RecordingButtonNames early, twice;
    // Clicks with no listener added must pass quietly, and they are not replayed to listeners
    // added later.
    clickMainButtons();

    page->addMainSectionButtonListener (&twice);
    // Added a second time, yet told once per click: the record must hold four names, not eight.
    page->addMainSectionButtonListener (&twice);
    page->addMainSectionButtonListener (&early);
    EXPECT_TRUE (twice.heard.isEmpty());

    clickMainButtons();
    const juce::StringArray all (mainButtonNames, 4);
    EXPECT_EQ (twice.heard, all);
    EXPECT_EQ (early.heard, all);
}

TEST_F (EditorPageWindow, MainButtonsOfAHiddenMainViewReachNoListener)
{
    RecordingButtonNames listener;
    page->addMainSectionButtonListener (&listener);
    page->viewSelected (1);

    EXPECT_EQ (ComponentSearch::named (*page, "Get From Hardware"), nullptr);
    // The point lies where "Get From Hardware" stands in the main view, x 5 to 253 and y 495 to
    // 529, so the click would hit that button if it were still there.
    clickAt (*page, { 100, 510 });
    ASSERT_TRUE (runPostedMessages());
    EXPECT_TRUE (listener.heard.isEmpty());
}

TEST_F (EditorPageWindow, ABankKeepsItsPageWhileAnotherViewIsShown)
{
    page->viewSelected (1);
    auto* next = ComponentSearch::named (*shownView(), "Left Bank Arrow");
    ASSERT_NE (next, nullptr);
    // Two clicks bring up the page whose first panel is titled "Knob 9".
    click (*next);
    click (*next);

    // The title of the first knob panel on the page shown.
    const auto shownTitle = [this]
    {
        auto* title = ComponentSearch::find (*shownView(), [] (juce::Component& c)
        {
            // isShowing() leaves out the titles on the bank's other pages.
            auto* label = dynamic_cast<juce::Label*> (&c);
            return label != nullptr && label->isShowing() && label->getText().startsWith ("Knob ");
        });
        return title == nullptr ? juce::String() : static_cast<juce::Label*> (title)->getText();
    };
    ASSERT_EQ (shownTitle(), "Knob 9");

    // Away by the tab row and back by the picture, whose point (600, 20) leads to the knobs. A
    // bank that was rebuilt or reset on return would not show "Knob 9" again.
    clickAt (*tabs, tabRows[6].bounds.getCentre());
    clickAt (*product, { 600, 20 });
    EXPECT_EQ (shownTitle(), "Knob 9");
}

//==============================================================================
// The page goes while something on it is still open or pending; the test main fails the test on
// any JUCE assertion, the look's among them, and the sanitizers watch the memory.
TEST_F (EditorPageWindow, GoesWithANumberBoxEditorOpen)
{
    page->viewSelected (6);
    auto* box = firstShown<NumberBox>();
    ASSERT_NE (box, nullptr);
    click (*box);
    ASSERT_TRUE (box->isBeingEdited());

    // The box goes with the page, so the pointer must not be used after this.
    page.reset();
    EXPECT_TRUE (runPostedMessages());
}

TEST_F (EditorPageWindow, GoesWithADropDownListOpen)
{
    page->viewSelected (6);
    auto* list = firstShown<juce::ComboBox>();
    ASSERT_NE (list, nullptr);
    click (*list);
    // The menu appears through the message loop, hence the wait before the page is taken away.
    ASSERT_TRUE (pumpUntil (menuIsOpen));

    page.reset();
    // The menu is a window of its own on the desktop, not a child of the page, so it has to close
    // separately. The wait ends when the test window is the only one left.
    EXPECT_TRUE (pumpUntil ([] { return ! menuIsOpen(); }));
}

TEST_F (EditorPageWindow, GoesWithTheListsReportsOfAPresetStillPending)
{
    engine->applyPresetDump (defaultPresetDump());
    // No loop runs between applying the preset and this line, so whatever that queued is handled
    // after the lists are gone.
    page.reset();
    EXPECT_TRUE (runPostedMessages());
}
