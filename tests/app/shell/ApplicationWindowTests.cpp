// The window the application builds itself, looked at through its own page, whichever way it
// was opened: at start-up, by New Window, by Open and for a file handed over. The page and
// window tests build their pages with the right numbers; only these see the application's.

#include "ApplicationRig.h"
#include "PageCases.h"
#include "PageWidgets.h"
#include "TestPages.h"
#include "shell/CommandTable.h"

#include <gtest/gtest.h>

namespace
{
    enum class Way { startUp, newWindow, open, handedOver };

    struct Opening
    {
        const char* name;
        Way way;
        const char* title;   // after the application's name and " - "
    };

    void PrintTo (const Opening& opening, std::ostream* os) { *os << opening.name; }

    const Opening openings[] = {
        { "StartUp",    Way::startUp,    "Untitled 1" },
        { "NewWindow",  Way::newWindow,  "Untitled 2" },
        // The file holds the default preset, as one saved from an untitled window does.
        { "Open",       Way::open,       "Default" },
        { "HandedOver", Way::handedOver, "Default" },
    };

    // The page's views by the numbers the tab row gives them.
    constexpr int knobView = 1, switchView = 2, padView = 3;

    int viewOf (const juce::String& settingsPage)
    {
        const juce::StringArray pages { "Roll Mode", "Transport", "Keybed", "Wheels", "Sustain" };
        return pages.contains (settingsPage) ? 4 + pages.indexOf (settingsPage) : -1;
    }

    const struct { const PageCases::Kind* kind; int viewId; } banks[] = {
        { &PageCases::knobPage, knobView }, { &PageCases::switchPage, switchView }, { &PageCases::padPage, padView },
    };

    void settle() { EXPECT_TRUE (runPostedMessages()); }

    // A click on a button as a keyboard or accessibility click makes it, reported later.
    void clickButton (juce::Component& button)
    {
        dynamic_cast<juce::Button&> (button).triggerClick();
        settle();
    }

    // Back to a bank's first page; a view without pages stays as it is.
    void toFirstPage (juce::Component& view)
    {
        if (auto* previous = BankProbe::previousArrow (view))
            for (auto* last = BankProbe::shownPage (view); ; last = BankProbe::shownPage (view))
            {
                clickButton (*previous);
                if (BankProbe::shownPage (view) == last)
                    break;
            }
    }

    // Types the text into the box's editor as the user does, and presses Return.
    void typeInto (NumberBox& box, const juce::String& text)
    {
        box.showEditor();
        auto* editor = box.getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);
        editor->setText ({}, false);

        for (auto c : text)
            editor->keyPressed (juce::KeyPress ((int) c, {}, c));

        // The editor reports Return through the message loop.
        editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        settle();
        ASSERT_FALSE (box.isBeingEdited());
    }
}

class ApplicationWindowPage : public ApplicationTest,
                              public ::testing::WithParamInterface<Opening>
{
protected:
    // Opens a window the case's way and gives it once the lists' first reports are delivered;
    // null unless exactly one new editor window appeared.
    EditorWindow* openWindow()
    {
        const auto way = GetParam().way;
        const auto file = folder.getChildFile ("Default.zu4");
        const auto dump = defaultPresetDump();
        EXPECT_TRUE (file.replaceWithData (dump.begin(), (size_t) dump.size()));

        if (way != Way::startUp)
            start ("");

        // Of two files handed over at once, the first goes into the active window and the
        // second gets a window of its own.
        if (way == Way::handedOver)
        {
            EXPECT_TRUE (activate (*shownWindows<EditorWindow>().getFirst()));
        }

        const auto before = shownWindows<EditorWindow>();

        switch (way)
        {
            case Way::startUp:    start (""); break;
            case Way::newWindow:  application->perform (juce::ApplicationCommandTarget::InvocationInfo (newWindowCommand)); break;
            case Way::open:
                panel.answers.push_back (file);
                application->perform (juce::ApplicationCommandTarget::InvocationInfo (openCommand));
                break;
            case Way::handedOver:
                application->anotherInstanceStarted (file.getFullPathName().quoted() + "\n" + file.getFullPathName().quoted());
                break;
        }

        settle();
        EditorWindow* opened = nullptr;

        for (auto* window : shownWindows<EditorWindow>())
            if (! before.contains (window))
            {
                if (opened != nullptr)
                    return nullptr;

                opened = window;
            }

        if (opened != nullptr)
        {
            EXPECT_EQ (opened->getName(), titleFor (GetParam().title));
        }

        return opened;
    }

    // The window's page: its content.
    static EditorComponent* pageOf (EditorWindow& window)
    {
        return dynamic_cast<EditorComponent*> (window.getContentComponent());
    }

    // Chooses the view with its tab, as the user does, and gives the view shown below the tabs.
    static juce::Component* showView (EditorComponent& page, int viewId)
    {
        TabSelectorButtons* tabs = nullptr;
        for (auto* child : page.getChildren())
            if (auto* row = dynamic_cast<TabSelectorButtons*> (child))
                tabs = row;

        if (tabs == nullptr || tabs->getChildComponent (viewId) == nullptr)
            return nullptr;

        clickButton (*tabs->getChildComponent (viewId));

        for (auto* child : page.getChildren())
            if (child->isVisible() && dynamic_cast<juce::ImageComponent*> (child) == nullptr
                 && dynamic_cast<ViewSelector*> (child) == nullptr)
                return child;

        return nullptr;
    }
};

TEST_P (ApplicationWindowPage, KnobPadAndSwitchBanksHoldTheProductsCounts)
{
    auto* window = openWindow();
    ASSERT_NE (window, nullptr);
    auto* page = pageOf (*window);
    ASSERT_NE (page, nullptr);

    for (const auto& bank : banks)
    {
        auto* view = showView (*page, bank.viewId);
        ASSERT_NE (view, nullptr) << bank.kind->name;
        PageCases::expectViewsOnPages (BankProbe::everyPage (*view), *bank.kind);
    }
}

TEST_P (ApplicationWindowPage, EveryWidgetOfEveryPageShowsTheDefaultPreset)
{
    auto* window = openWindow();
    ASSERT_NE (window, nullptr);
    auto* page = pageOf (*window);
    ASSERT_NE (page, nullptr);

    for (const auto& bank : banks)
    {
        auto* view = showView (*page, bank.viewId);
        ASSERT_NE (view, nullptr) << bank.kind->name;
        PageCases::expectBankShows (*view, *bank.kind, PageCases::defaultData());
    }

    const auto dump = defaultPresetDump();

    for (const auto& row : TestPages::defaultValues)
    {
        SCOPED_TRACE (::testing::PrintToString (row));
        ASSERT_EQ (dump[ZU49Product::headerSize + row.position], row.byte);

        auto* view = showView (*page, viewOf (row.page));
        ASSERT_NE (view, nullptr);
        toFirstPage (*view);
        auto* shownPanel = PageWidgets::showPanel (*view, row.panel, clickButton);
        ASSERT_NE (shownPanel, nullptr);
        auto* widget = PageWidgets::findWidget (*shownPanel, row.widget);
        ASSERT_NE (widget, nullptr);
        EXPECT_EQ (PageWidgets::shownText (*widget), juce::String (row.shown));
    }
}

// 49 keys: the box counts them from 1, the preset from 0.
TEST_P (ApplicationWindowPage, SplitPointTakesTheTopKeyAndRefusesTheNext)
{
    auto* window = openWindow();
    ASSERT_NE (window, nullptr);
    auto* page = pageOf (*window);
    ASSERT_NE (page, nullptr);
    auto* view = showView (*page, viewOf ("Keybed"));
    ASSERT_NE (view, nullptr);
    auto* split = PageWidgets::findPanel (*view, "Split Keyboard");
    ASSERT_NE (split, nullptr);
    auto* box = dynamic_cast<NumberBox*> (PageWidgets::findWidget (*split, "Split Point"));
    ASSERT_NE (box, nullptr);

    typeInto (*box, "49");
    EXPECT_EQ (PageWidgets::shownText (*box), juce::String ("49"));
    typeInto (*box, "50");
    EXPECT_EQ (PageWidgets::shownText (*box), juce::String ("49"));

    // What the window stores, as its Save As writes it.
    const auto saved = folder.getChildFile ("Split.zu4");
    window->setFilePanel (&panel);
    panel.answers = { saved };
    ASSERT_TRUE (window->saveAs());
    juce::MemoryBlock bytes;
    ASSERT_TRUE (saved.loadFileAsData (bytes));
    ASSERT_EQ (bytes.getSize(), (size_t) defaultPresetDump().size());
    EXPECT_EQ (static_cast<const juce::uint8*> (bytes.getData())[ZU49Product::headerSize + TestPages::Position::keybed + 5], 48);
}

INSTANTIATE_TEST_SUITE_P (Application, ApplicationWindowPage, ::testing::ValuesIn (openings),
                          [] (const ::testing::TestParamInfo<Opening>& c) { return std::string (c.param.name); });
