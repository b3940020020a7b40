/*
 * Builds the roll mode, transport, wheels, sustain and keybed pages on an engine and checks both
 * directions between them: preset bytes have to appear in the widgets, and choices made in the
 * widgets have to come back in the engine's dump. Tables of rows drive the parameterised suites,
 * while the keybed and lifetime tests stage their steps by hand. The usual order is page first,
 * then preset, then delivery of the pending messages, because lists report asynchronously and a
 * check made too early sees the old state. A data position counts from index 10 of a dump, so
 * position p is read at dump[10 + p].
 */
#include "EngineTest.h"
#include "PageWidgets.h"
#include "TestPages.h"

#include <gtest/gtest.h>

#include <type_traits>

using PageWidgets::caseName;
using PageWidgets::findPanel;
using PageWidgets::findWidget;
using PageWidgets::shownText;

namespace
{
    using at = TestPages::Position;

    // A page built from the engine with the default preset applied right after, as a new window
    // does, and the lists' reports delivered.
    class PageTest : public EngineTest
    {
    public:
        // The base class is constructed first, so the engine already exists when the page is built
        // on it. GoogleTest's ASSERT macros cannot be used in a constructor, so a failed delivery
        // is recorded with EXPECT and the test body still runs.
        explicit PageTest (const juce::String& pageName)
            : page (TestPages::build (pageName, engine))
        {
            engine->loadPresetData (defaultPresetDump());
            EXPECT_TRUE (PageWidgets::deliverPendingMessages());
        }

        // A click on a bank's arrow, reported later as a real click is.
        static void clickArrow (juce::Component& arrow)
        {
            // In JUCE triggerClick only posts the click. Without the delivery that follows, the
            // bank would still show its old page when the caller looks for the panel.
            dynamic_cast<juce::Button&> (arrow).triggerClick();
            EXPECT_TRUE (PageWidgets::deliverPendingMessages());
        }

        // Clicks through the bank when the panel is on another page, so calling it can change
        // which page is showing. Component pointers into the page shown before should not be
        // relied on afterwards.
        juce::Component* panel (const juce::String& title)
        {
            return PageWidgets::showPanel (*page, title, clickArrow);
        }

        // Passes a missing panel on as null, just like a missing widget, so one ASSERT_NE in the
        // test covers both cases.
        juce::Component* widget (const juce::String& panelTitle, const juce::String& name)
        {
            auto* found = panel (panelTitle);
            return found != nullptr ? findWidget (*found, name) : nullptr;
        }

        // Being a member of the derived class, the page is destroyed before the base class lets go
        // of its engine.
        std::unique_ptr<juce::Component> page;
    };

    //==============================================================================
    using TestPages::DefaultValue;
    using TestPages::defaultValues;

    // GoogleTest needs a different name for each case of a suite. Page and widget alone would not
    // do, since "MIDI Channel" occurs in several panels, so the panel goes in as well.
    std::string defaultValueName (const ::testing::TestParamInfo<DefaultValue>& info)
    {
        return caseName ({ info.param.page, info.param.panel, info.param.widget }).toStdString();
    }

    // Needs no engine of its own, because the test body creates a PageTest, which brings one.
    class DefaultPresetOnPage : public ::testing::TestWithParam<DefaultValue> {};
}

TEST_P (DefaultPresetOnPage, WidgetShowsTheDefaultPresetsValue)
{
    const auto& row = GetParam();
    // Checks the table against the preset before any widget is looked at. If the default preset
    // changes, the case stops here with the differing byte instead of blaming the widget.
    ASSERT_EQ (defaultPresetDump()[10 + row.position], row.byte);

    PageTest test (row.page);
    auto* widget = test.widget (row.panel, row.widget);
    ASSERT_NE (widget, nullptr);
    EXPECT_EQ (shownText (*widget), row.shown);
}

INSTANTIATE_TEST_SUITE_P (Pages, DefaultPresetOnPage, ::testing::ValuesIn (defaultValues), defaultValueName);

//==============================================================================
namespace
{
    // A row of a panel: the combined widget holding the named number box, list or switch, with
    // the label it shows and its place in the panel.
    struct Row
    {
        const char* page;
        const char* panel;
        const char* widget;
        const char* label;
        // Relative to the combined widget's parent, as JUCE's getBounds reports it, and not to the
        // window.
        juce::Rectangle<int> bounds;
    };

    // Within a panel the rows follow at their height plus 5. On Roll Mode the height is 20, so
    // they start at 30, 55, 80 and 105; in Mod Wheel it is 18, giving 30, 53, 76, 99 and 122. The
    // 12 high DIN switches inside panels take the right half of the 200 wide row, from x 100.
    const Row rows[] = {
        { "Roll Mode", "Roll Mode", "Function", "Function", { 0, 30, 200, 20 } },
        { "Roll Mode", "Roll Mode", "Time Div", "Time Div", { 0, 55, 200, 20 } },
        { "Roll Mode", "Roll Mode", "Gate",     "Gate",     { 0, 80, 200, 20 } },
        { "Roll Mode", "Roll Mode", "Swing",    "Swing",    { 0, 105, 200, 20 } },

        { "Transport", "Rewind", "Function", "Function", { 0, 30, 200, 22 } },
        { "Transport", "Rewind", "CC",       "CC",       { 0, 57, 200, 22 } },
        { "Transport", "Record", "Function", "Function", { 0, 30, 200, 22 } },
        { "Transport", "Record", "CC",       "CC",       { 0, 57, 200, 22 } },
        { "Transport", "",       "Transport Midi To DIN", "MIDI to DIN", { 670, 0, 100, 12 } },

        { "Sustain", "Sustain Pedal", "MIDI Channel", "MIDI Channel", { 0, 30, 200, 22 } },
        { "Sustain", "Sustain Pedal", "CC",           "CC",           { 0, 57, 200, 22 } },
        { "Sustain", "Sustain Pedal", "Pressed",      "Pressed",      { 0, 84, 200, 22 } },
        { "Sustain", "Sustain Pedal", "Released",     "Released",     { 0, 111, 200, 22 } },
        { "Sustain", "",              "Sustain Midi To DIN", "MIDI to DIN", { 1065, 0, 100, 12 } },

        { "Wheels", "Pitch Wheel", "MIDI Channel",            "MIDI Channel", { 0, 30, 200, 18 } },
        { "Wheels", "Pitch Wheel", "Pitch Wheel Midi To DIN", "MIDI to DIN",  { 100, 53, 100, 12 } },
        { "Wheels", "Mod Wheel",   "MIDI Channel",            "MIDI Channel", { 0, 30, 200, 18 } },
        { "Wheels", "Mod Wheel",   "CC",                      "CC",           { 0, 53, 200, 18 } },
        { "Wheels", "Mod Wheel",   "Min",                     "Min",          { 0, 76, 200, 18 } },
        { "Wheels", "Mod Wheel",   "Max",                     "Max",          { 0, 99, 200, 18 } },
        { "Wheels", "Mod Wheel",   "Mod Wheel Midi To DIN",   "MIDI to DIN",  { 100, 122, 100, 12 } },

        { "Keybed", "Split Keyboard", "Split Mode",               "Split Mode",   { 0, 30, 200, 22 } },
        { "Keybed", "Split Keyboard", "Split Point",              "Split Point",  { 0, 57, 200, 22 } },
        { "Keybed", "Keybed",         "MIDI Channel",             "MIDI Channel", { 0, 30, 200, 22 } },
        { "Keybed", "Keybed",         "Transpose",                "Transpose",    { 0, 57, 200, 22 } },
        { "Keybed", "Keybed",         "Octave",                   "Octave",       { 0, 84, 200, 22 } },
        { "Keybed", "Keybed",         "Curve",                    "Curve",        { 0, 111, 200, 22 } },
        { "Keybed", "Keybed",         "Keybed Midi To DIN",       "MIDI to DIN",  { 100, 138, 100, 12 } },
        { "Keybed", "Upper Keybed",   "Curve",                    "Curve",        { 0, 111, 200, 22 } },
        { "Keybed", "Upper Keybed",   "Upper Keybed Midi To DIN", "MIDI to DIN",  { 100, 138, 100, 12 } },
    };

    // Returns the text of the first direct child that is a label but not a number box, so that a
    // box's value is never taken for the caption. With no such child the result is an empty
    // string, which fails the comparison for a row that expects a caption.
    juce::String labelText (juce::Component& combined)
    {
        for (auto* child : combined.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && dynamic_cast<NumberBox*> (child) == nullptr)
                return label->getText();

        return {};
    }

    // GoogleTest finds this overload through the namespace of its argument, so it has to stay in
    // the same namespace as Row. Without it a failing case would print the raw bytes of the
    // struct.
    void PrintTo (const Row& row, std::ostream* os) { *os << row.page << " / " << row.panel << " / " << row.widget; }

    std::string rowName (const ::testing::TestParamInfo<Row>& info)
    {
        return caseName ({ info.param.page, info.param.panel, info.param.widget }).toStdString();
    }

    class PanelRow : public ::testing::TestWithParam<Row> {};
}

// The search finds the inner control by name, but the place belongs to the combined widget around
// it. The test therefore steps up one parent and checks that this one sits directly in the panel,
// since bounds relative to some other parent would mean nothing here.
TEST_P (PanelRow, StandsInItsPlaceWithItsLabel)
{
    const auto& row = GetParam();
    PageTest test (row.page);
    auto* panel = test.panel (row.panel);
    ASSERT_NE (panel, nullptr);
    auto* widget = findWidget (*panel, row.widget);
    ASSERT_NE (widget, nullptr);

    auto* combined = widget->getParentComponent();
    EXPECT_EQ (combined->getParentComponent(), panel);
    EXPECT_EQ (combined->getBounds(), row.bounds);
    EXPECT_EQ (labelText (*combined), row.label);
    EXPECT_TRUE (combined->isVisible());
}

INSTANTIATE_TEST_SUITE_P (Pages, PanelRow, ::testing::ValuesIn (rows), rowName);

//==============================================================================
namespace
{
    struct Title
    {
        const char* page;
        const char* title;
        // Relative to the panel, not to the page.
        juce::Rectangle<int> bounds;
        float fontHeight;
    };

    // Titles on the keybed page are 20 high in type, those on the other pages 18. The x of 60 or
    // 70 also differs from panel to panel, so a shared constant would not reproduce this table.
    const Title titles[] = {
        { "Roll Mode", "Roll Mode",      { 60, 0, 300, 20 }, 18.0f },
        { "Transport", "Rewind",         { 70, 0, 300, 20 }, 18.0f },
        { "Transport", "Fast Forward",   { 70, 0, 300, 20 }, 18.0f },
        { "Transport", "Stop",           { 70, 0, 300, 20 }, 18.0f },
        { "Transport", "Play",           { 70, 0, 300, 20 }, 18.0f },
        { "Transport", "Loop",           { 70, 0, 300, 20 }, 18.0f },
        { "Transport", "Record",         { 70, 0, 300, 20 }, 18.0f },
        { "Sustain",   "Sustain Pedal",  { 70, 0, 300, 20 }, 18.0f },
        { "Wheels",    "Pitch Wheel",    { 70, 0, 300, 20 }, 18.0f },
        { "Wheels",    "Mod Wheel",      { 70, 0, 300, 20 }, 18.0f },
        { "Keybed",    "Split Keyboard", { 70, 0, 300, 20 }, 20.0f },
        { "Keybed",    "Keybed",         { 60, 0, 300, 20 }, 20.0f },
        { "Keybed",    "Lower Keybed",   { 60, 0, 300, 20 }, 20.0f },
        { "Keybed",    "Upper Keybed",   { 60, 0, 300, 20 }, 20.0f },
    };

    void PrintTo (const Title& row, std::ostream* os) { *os << row.page << " / " << row.title; }

    std::string titleName (const ::testing::TestParamInfo<Title>& info)
    {
        return caseName ({ info.param.page, info.param.title }).toStdString();
    }

    class PanelTitle : public ::testing::TestWithParam<Title> {};
}

// Also pins the component name to the shown text, which the search depends on: a title whose name
// differs from its text is not found, and the case ends at the null check.
TEST_P (PanelTitle, IsAWhitePlainLabelNamedAsItReads)
{
    const auto& row = GetParam();
    PageTest test (row.page);
    auto* panel = test.panel (row.title);
    ASSERT_NE (panel, nullptr);

    juce::Label* title = nullptr;
    // Looks at direct children only, and a later match replaces an earlier one. A child with the
    // right name that is no label leaves title null, because the cast fails.
    for (auto* child : panel->getChildren())
        if (child->getName() == row.title)
            title = dynamic_cast<juce::Label*> (child);

    ASSERT_NE (title, nullptr);
    EXPECT_EQ (title->getText(), row.title);
    EXPECT_EQ (title->getBounds(), row.bounds);
    EXPECT_EQ (title->findColour (juce::Label::textColourId), juce::Colour (0xffffffff));
    EXPECT_EQ (title->getFont().getHeight(), row.fontHeight);
    EXPECT_FALSE (title->getFont().isBold());
    EXPECT_FALSE (title->getFont().isItalic());
    EXPECT_FALSE (title->isEditable());
}

INSTANTIATE_TEST_SUITE_P (Pages, PanelTitle, ::testing::ValuesIn (titles), titleName);

//==============================================================================
namespace
{
    // Where a panel stands: on which page of its bank, at which x on that page.
    struct Place
    {
        const char* page;
        const char* panel;
        // Counted from 0, which makes it equal to the number of arrow clicks needed from a newly
        // built page.
        int bankPage;
        int x;
        bool arrows;   // whether the bank shows its arrows
    };

    // Panels are 300 wide and the first stands at 40, so slot n has x = 40 + 300 * n: Play in slot
    // 3 gives 940. Loop, the fifth transport panel, starts again at 40 on bank page 1. Arrows are
    // expected just for the bank with two pages.
    const Place places[] = {
        { "Roll Mode", "Roll Mode",     0, 40,  false },
        { "Transport", "Rewind",        0, 40,  true },
        { "Transport", "Fast Forward",  0, 340, true },
        { "Transport", "Stop",          0, 640, true },
        { "Transport", "Play",          0, 940, true },
        { "Transport", "Loop",          1, 40,  true },
        { "Transport", "Record",        1, 340, true },
        { "Sustain",   "Sustain Pedal", 0, 40,  false },
        { "Wheels",    "Mod Wheel",     0, 40,  false },
        { "Wheels",    "Pitch Wheel",   0, 340, false },
    };

    void PrintTo (const Place& row, std::ostream* os) { *os << row.page << " / " << row.panel; }

    std::string placeName (const ::testing::TestParamInfo<Place>& info)
    {
        return caseName ({ info.param.page, info.param.panel }).toStdString();
    }

    class PanelPlace : public ::testing::TestWithParam<Place> {};

}

// Follows the chain from the panel through its bank page up to the whole page, checking the bounds
// at each level because each is relative to the level above.
TEST_P (PanelPlace, StandsOnItsPageOfTheBank)
{
    const auto& row = GetParam();
    PageTest test (row.page);
    EXPECT_EQ (test.page->getBounds(), juce::Rectangle<int> (0, 0, 1200, 200));

    int steps = 0;
    // Uses the search directly instead of PageTest::panel so that the clicks can be counted.
    // Record on bank page 1 has to take exactly one click, Rewind none; a bank that starts on the
    // wrong page or skips one shows up in this number.
    auto* panel = PageWidgets::showPanel (*test.page, row.panel, [&] (juce::Component& arrow)
    {
        ++steps;
        PageTest::clickArrow (arrow);
    });
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (steps, row.bankPage);
    // JUCE's isVisible reports a component's own flag, not that of its parents, so the panel and
    // its bank page are asked separately.
    EXPECT_TRUE (panel->isVisible() && panel->getParentComponent()->isVisible());
    EXPECT_EQ (panel->getBounds(), juce::Rectangle<int> (row.x, 0, 300, 200));

    auto* bankPage = panel->getParentComponent();
    EXPECT_EQ (bankPage->getParentComponent(), test.page.get());
    EXPECT_EQ (bankPage->getBounds(), juce::Rectangle<int> (0, 15, 1200, 200));

    // Both arrows have to exist even in a bank with a single page; there they are hidden, not left
    // out.
    for (auto* arrowName : { "Left Bank Arrow", "Right Bank Arrow" })
    {
        auto* arrow = findWidget (*test.page, arrowName);
        ASSERT_NE (arrow, nullptr) << arrowName;
        EXPECT_EQ (arrow->isVisible(), row.arrows) << arrowName;
    }
}

INSTANTIATE_TEST_SUITE_P (Pages, PanelPlace, ::testing::ValuesIn (places), placeName);

// The editor page handles a bank as a plain component, never as a bank view.
static_assert (std::is_convertible_v<RollModeBank*, juce::Component*> && ! std::is_convertible_v<RollModeBank*, BankView*>);
// The implicit pointer conversion fails for a non-public base just as for an unrelated class, so a
// bank may still use BankView internally. Making that base public stops the build here.
static_assert (std::is_convertible_v<TransportBank*, juce::Component*> && ! std::is_convertible_v<TransportBank*, BankView*>);
static_assert (std::is_convertible_v<SustainBank*, juce::Component*> && ! std::is_convertible_v<SustainBank*, BankView*>);
static_assert (std::is_convertible_v<WheelBank*, juce::Component*> && ! std::is_convertible_v<WheelBank*, BankView*>);

// The switch is looked up once and the pointer kept across the page change, so it has to be the
// same component on both bank pages. That works because its combined widget is a child of the page
// itself and not of a bank page.
TEST (TransportPage, MidiToDinSwitchStaysInPlaceOnBothPages)
{
    PageTest test ("Transport");
    auto* toDin = findWidget (*test.page, "Transport Midi To DIN");
    ASSERT_NE (toDin, nullptr);

    // Rewind is on bank page 0 and Record on 1, so the second round clicks an arrow. The order
    // matters for the check after the loop, which needs Record's page to be the one showing.
    for (auto* title : { "Rewind", "Record" })
    {
        ASSERT_NE (test.panel (title), nullptr);
        EXPECT_TRUE (toDin->isVisible()) << title;
        EXPECT_EQ (toDin->getParentComponent()->getParentComponent(), test.page.get());
        EXPECT_EQ (toDin->getParentComponent()->getBounds(), juce::Rectangle<int> (670, 0, 100, 12));
    }

    // Rewind's page is no child of the bank while Record's shows.
    EXPECT_EQ (findPanel (*test.page, "Rewind"), nullptr);
}

//==============================================================================
namespace
{
    using at = TestPages::Position;
    // A data position, not a dump index: the byte itself is at 10 + splitMode in a dump.
    constexpr int splitMode = at::keybed + 4;

    // Keeps the page as its concrete type and lets the tests choose the split byte, which PageTest
    // with its fixed default preset does not allow.
    class KeybedPage : public EngineTest, public ::testing::Test
    {
    protected:
        // Built, then the preset applied in the same call, as a new window does.
        void build (juce::uint8 splitModeByte)
        {
            // On a repeated call the new page is built while the old one still exists, and the
            // assignment then deletes the old one. The preset comes after that, so it reaches the
            // new page alone.
            page = std::make_unique<KeybedControlView> (engine);
            applyDefaultWith (splitMode, splitModeByte);
            // A fatal failure here returns from build only; the calling test carries on with its
            // next line.
            ASSERT_TRUE (PageWidgets::deliverPendingMessages());
        }

        // The title has to name a panel the page holds, since the pointer is dereferenced
        // directly. Hidden panels are found too, which the visibility checks on the zones depend
        // on.
        juce::Component& zone (const char* title) { return *findPanel (*page, title); }

        juce::ComboBox& splitModeList()
        {
            return *dynamic_cast<juce::ComboBox*> (findWidget (zone ("Split Keyboard"), "Split Mode"));
        }

        std::unique_ptr<KeybedControlView> page;
    };
}

// Keybed and Lower Keybed share the same bounds because only one of them shows at a time. Upper
// Keybed starts at 563, which is 258 plus the width of 300 and a gap of 5.
TEST_F (KeybedPage, SplitModeOfThePresetShowsTheZonePanelsInTheirPlaces)
{
    // The byte is held as an int so that the trace prints it as a number; an 8-bit type would be
    // printed as a character.
    const struct { int byte; const char* shown; bool split; } cases[] = {
        { 0, "On", true }, { 1, "Off", false }, { 5, "", true },   // a value without an item splits
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.byte);
        build ((juce::uint8) c.byte);

        EXPECT_EQ (splitModeList().getText(), c.shown);
        EXPECT_EQ (storedByte (splitMode), c.byte);
        EXPECT_EQ (zone ("Keybed").isVisible(), ! c.split);
        EXPECT_EQ (zone ("Lower Keybed").isVisible(), c.split);
        EXPECT_EQ (zone ("Upper Keybed").isVisible(), c.split);
        EXPECT_EQ (zone ("Keybed").getBounds(), juce::Rectangle<int> (258, 10, 300, 200));
        EXPECT_EQ (zone ("Lower Keybed").getBounds(), juce::Rectangle<int> (258, 10, 300, 200));
        EXPECT_EQ (zone ("Upper Keybed").getBounds(), juce::Rectangle<int> (563, 15, 300, 200));
    }
}

// An item's id is its stored byte plus one: choosing id 1 stores 0 and splits, choosing id 2
// stores 1 and joins the zones again. Both directions are tried, since showing the panels and
// hiding them are separate effects.
TEST_F (KeybedPage, ChoosingASplitModeStoresItAndSwitchesThePanelsWhenTheListReports)
{
    build (1);

    splitModeList().setSelectedId (1);   // "On"
    // By default setSelectedId notifies asynchronously, so the panels still stand as before. This
    // line pins that the switch comes from the list's report and not from the selection itself.
    EXPECT_TRUE (zone ("Keybed").isVisible());
    ASSERT_TRUE (PageWidgets::deliverPendingMessages());
    EXPECT_EQ (storedByte (splitMode), 0);
    EXPECT_FALSE (zone ("Keybed").isVisible());
    EXPECT_TRUE (zone ("Lower Keybed").isVisible());
    EXPECT_TRUE (zone ("Upper Keybed").isVisible());

    splitModeList().setSelectedId (2);   // "Off"
    ASSERT_TRUE (PageWidgets::deliverPendingMessages());
    EXPECT_EQ (storedByte (splitMode), 1);
    EXPECT_TRUE (zone ("Keybed").isVisible());
    EXPECT_FALSE (zone ("Lower Keybed").isVisible());
    EXPECT_FALSE (zone ("Upper Keybed").isVisible());
}

// From left to right the parts do not touch: the selector ends at 40 + 200 = 240, the divider
// covers 250 to 253, and the zones begin at 258.
TEST_F (KeybedPage, SelectorAndDividerStandLeftOfTheZones)
{
    build (1);
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 0, 1200, 300));
    EXPECT_EQ (zone ("Split Keyboard").getBounds(), juce::Rectangle<int> (40, 10, 200, 300));
    EXPECT_TRUE (zone ("Split Keyboard").isVisible());

    juce::ImageComponent* divider = nullptr;
    // The divider is recognised by its type among the page's direct children. With several image
    // components the last one would be taken, so adding another image to the page can change what
    // this test measures.
    for (auto* child : page->getChildren())
        if (auto* image = dynamic_cast<juce::ImageComponent*> (child))
            divider = image;

    ASSERT_NE (divider, nullptr);
    EXPECT_TRUE (divider->isVisible());
    EXPECT_EQ (divider->getBounds(), juce::Rectangle<int> (250, 15, 3, 191));
    EXPECT_TRUE (divider->getImage().isValid());
    // The centre of a 3 by 191 area: column 1 of 0 to 2, row 95 of 0 to 190.
    EXPECT_EQ (divider->getImage().getPixelAt (1, 95), juce::Colours::white);
}

// The box shows the byte plus one and ends at 8. Byte 6 therefore appears as 7, while byte 8 would
// need a 9, which the box refuses.
TEST_F (KeybedPage, CurveTheBoxesCannotShowKeepsTheirOldValueAndTheModelKeepsIt)
{
    build (1);
    applyDefaultWith (at::keybed + 3, 6);
    auto* curve = findWidget (zone ("Keybed"), "Curve");
    ASSERT_NE (curve, nullptr);
    // Read without delivering messages first, so the box has to follow a preset at once, unlike
    // the lists' reports.
    EXPECT_EQ (shownText (*curve), "7");

    applyDefaultWith (at::keybed + 3, 8);
    // Gives a late report the chance to arrive. If the box sent its old 7 back, the stored byte
    // would turn from 8 into 6 and the last check would fail.
    ASSERT_TRUE (PageWidgets::deliverPendingMessages());
    EXPECT_EQ (shownText (*curve), "7");
    EXPECT_EQ (storedByte (at::keybed + 3), 8);
}

// Two selectors share one engine here. The loose one changes the stored byte to 0, yet the page's
// own list stays at "Off" and its panels stay put, so neither follows a byte that another selector
// stores.
TEST_F (KeybedPage, SplitSelectorWithoutAnOwnerStoresTheModeAndSwitchesNothing)
{
    build (1);
    KeybedSplitSelectorView loose (engine, nullptr);
    // Clears the reports left from construction, so that the choice below is the only one to be
    // delivered.
    ASSERT_TRUE (PageWidgets::deliverPendingMessages());

    auto* list = dynamic_cast<juce::ComboBox*> (findWidget (loose, "Split Mode"));
    ASSERT_NE (list, nullptr);
    list->setSelectedId (1);   // "On"
    ASSERT_TRUE (PageWidgets::deliverPendingMessages());

    EXPECT_EQ (storedByte (splitMode), 0);
    EXPECT_EQ (splitModeList().getText(), "Off");
    EXPECT_TRUE (zone ("Keybed").isVisible());
    EXPECT_FALSE (zone ("Lower Keybed").isVisible());
}

//==============================================================================
namespace
{
    const char* const pageNames[] = { "Roll Mode", "Transport", "Wheels", "Sustain", "Keybed" };

    std::string pageName (const ::testing::TestParamInfo<const char*>& info)
    {
        return caseName ({ info.param }).toStdString();
    }

    // Gives the test body the engine but no page, because these tests differ in when the page is
    // built, the preset loaded, the messages delivered and the page destroyed.
    class EachPage : public EngineTest, public ::testing::TestWithParam<const char*> {};
}

// Every list's first report comes after the preset was applied and carries its value, which is
// no list's first item here.
TEST_P (EachPage, FirstReportsOfItsListsStoreThePresetsOwnValues)
{
    // A list that reported its first item would store 0 over these values. Time Div, for example,
    // gets 5, which is "1/16T"; a premature report would bring it back to 0, "1/4", and the
    // comparison below would show that position.
    auto dump = defaultPresetDump();
    for (auto [position, byte] : { std::pair<int, int> { at::rollMode, 1 }, { at::rollMode + 1, 5 },
                                   { at::transport, 1 }, { at::transport + 10, 1 },
                                   { at::wheels, 16 }, { at::wheels + 1, 9 }, { at::keybed + 4, 1 } })
        dump.set (10 + position, (juce::uint8) byte);

    auto page = TestPages::build (GetParam(), engine);
    engine->loadPresetData (dump);
    ASSERT_TRUE (PageWidgets::deliverPendingMessages());

    const auto data = engine->createPresetDump (0);
    // Compares the data alone, leaving out the ten bytes in front of it and the last byte of the
    // dump. Looking at all positions also catches a page that writes into another page's bytes.
    for (int i = 10; i < data.size() - 1; ++i)
        EXPECT_EQ (data[i], dump[i]) << "data position " << i - 10;
}

// Each list reports its first selection and the preset's value later; the page goes first.
TEST_P (EachPage, DestroyedWhileItsListsReportsArePendingEndsCleanly)
{
    auto page = TestPages::build (GetParam(), engine);
    engine->loadPresetData (defaultPresetDump());
    const auto before = engine->createPresetDump (0);

    // The reports are still queued when their lists go. Delivering them afterwards must neither
    // reach a deleted page nor alter the dump.
    page.reset();
    ASSERT_TRUE (PageWidgets::deliverPendingMessages());
    EXPECT_EQ (engine->createPresetDump (0), before);
    // The one reference left is the fixture's own; a higher count would mean that some part of the
    // page is still holding the engine.
    EXPECT_EQ (engine->getReferenceCount(), 1);
}


TEST_P (EachPage, DestroyedBeforeItsListsReportTheUsersChoicesStoresNothing)
{
    auto page = TestPages::build (GetParam(), engine);
    engine->loadPresetData (defaultPresetDump());
    // Settles the first reports and the preset's values, so the dump taken next is stable and what
    // is pending later comes from the selections alone.
    ASSERT_TRUE (PageWidgets::deliverPendingMessages());
    const auto before = engine->createPresetDump (0);

    // Goes through all lists of the page, including those in panels that are hidden. Id 2 stands
    // for byte 1, which would appear in the dump if a report were still carried out after the page
    // is gone.
    ComponentSearch::forEachDescendant (*page, [] (juce::Component& c)
    {
        if (auto* list = dynamic_cast<juce::ComboBox*> (&c))
            list->setSelectedId (2);
    });

    page.reset();
    ASSERT_TRUE (PageWidgets::deliverPendingMessages());
    EXPECT_EQ (engine->createPresetDump (0), before);
}

INSTANTIATE_TEST_SUITE_P (Pages, EachPage, ::testing::ValuesIn (pageNames), pageName);

//==============================================================================
namespace
{
    // The counted engine references a page holds: one per panel that keeps the engine and one
    // per controller; the banks, the keybed page and the transport panels keep none of their own.
    struct References
    {
        const char* page;
        int count;
    };

    // The sums mirror the structure. Transport has 6 panels with a controller each for function
    // and CC, plus one for the DIN switch: 13. Keybed has the selector with its two controllers
    // and three zones of one panel, four controllers and one DIN switch: 3 + 3 * 6 = 21. Adding a
    // controller to a page means raising its sum.
    const References references[] = {
        { "Roll Mode", 1 + 4 },
        { "Transport", 6 * 2 + 1 },
        { "Wheels",    (1 + 4 + 1) + (1 + 1 + 1) },
        { "Sustain",   (1 + 4) + 1 },
        { "Keybed",    (1 + 2) + 3 * (1 + 4 + 1) },
    };

    void PrintTo (const References& row, std::ostream* os) { *os << row.page; }

    std::string referencesName (const ::testing::TestParamInfo<References>& info)
    {
        return caseName ({ info.param.page }).toStdString();
    }

    class PageReferences : public EngineTest, public ::testing::TestWithParam<References> {};
}

// Works with the difference from the count before, so references the fixture holds do not matter.
// The second check finds a holder that survives the page, for instance through a reference cycle.
TEST_P (PageReferences, EachHolderKeepsTheEngineUntilThePageGoes)
{
    const int before = engine->getReferenceCount();
    auto page = TestPages::build (GetParam().page, engine);
    EXPECT_EQ (engine->getReferenceCount() - before, GetParam().count);

    page.reset();
    EXPECT_EQ (engine->getReferenceCount(), before);
}

INSTANTIATE_TEST_SUITE_P (Pages, PageReferences, ::testing::ValuesIn (references), referencesName);

//==============================================================================
namespace
{
    // A list's items in their order; item i stands for the stored byte i.
    struct Items
    {
        const char* page;
        const char* panel;
        const char* widget;
        const char* items;   // separated by "|"
    };

    // The order is part of the stored format, since an item's index is its byte. Roll Mode lists
    // "Toggle" first while the transport lists begin with "Momentary", so byte 0 means different
    // things and the two lists cannot be swapped.
    const Items listItems[] = {
        { "Roll Mode", "Roll Mode",      "Function",     "Toggle|Momentary" },
        { "Roll Mode", "Roll Mode",      "Time Div",     "1/4|1/4T|1/8|1/8T|1/16|1/16T|1/32|1/32T" },
        { "Transport", "Rewind",         "Function",     "Momentary|Toggle" },
        { "Transport", "Record",         "Function",     "Momentary|Toggle" },
        { "Wheels",    "Mod Wheel",      "MIDI Channel", "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|Omni" },
        { "Wheels",    "Pitch Wheel",    "MIDI Channel", "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|Omni" },
        { "Keybed",    "Split Keyboard", "Split Mode",   "On|Off" },
    };

    void PrintTo (const Items& row, std::ostream* os) { *os << row.page << " / " << row.panel << " / " << row.widget; }

    std::string itemsName (const ::testing::TestParamInfo<Items>& info)
    {
        return caseName ({ info.param.page, info.param.panel, info.param.widget }).toStdString();
    }

    class ListItems : public ::testing::TestWithParam<Items> {};
}

// JUCE reserves id 0 for no selection, so ids start at 1 and the stored byte is the id minus one.
// "Omni", at index 16 of the channel lists, has id 17 and is stored as 16.
TEST_P (ListItems, AreTheListsItemsWithTheIdsOneToN)
{
    const auto& row = GetParam();
    PageTest test (row.page);
    auto* list = dynamic_cast<juce::ComboBox*> (test.widget (row.panel, row.widget));
    ASSERT_NE (list, nullptr);

    const auto expected = juce::StringArray::fromTokens (row.items, "|", {});
    // Fatal, because the loop indexes both lists by the expected size.
    ASSERT_EQ (list->getNumItems(), expected.size());

    for (int i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ (list->getItemText (i), expected[i]);
        EXPECT_EQ (list->getItemId (i), i + 1);
    }
}

INSTANTIATE_TEST_SUITE_P (Pages, ListItems, ::testing::ValuesIn (listItems), itemsName);

//==============================================================================
namespace
{
    // A number box's shown range and the bytes its ends are stored as.
    struct Range
    {
        const char* page;
        const char* panel;
        const char* widget;
        int minimum, maximum;
        int position;
        int byteAtMinimum, byteAtMaximum;
    };

    // In these rows the byte is the shown value minus the minimum: Swing 74 is stored as 74 - 50 =
    // 24, Transpose 12 as 12 + 12 = 24. Positions do not follow the order on screen: in a zone,
    // Transpose comes first, then Octave, MIDI Channel and Curve, and the sustain channel stands
    // after the pedal's other three bytes.
    const Range ranges[] = {
        { "Roll Mode", "Roll Mode",      "Gate",         1,   99, at::rollMode + 2,  0, 98 },
        { "Roll Mode", "Roll Mode",      "Swing",        50,  74, at::rollMode + 3,  0, 24 },
        { "Transport", "Play",           "CC",           0,  127, at::transport + 7,  0, 127 },
        { "Transport", "Record",         "CC",           0,  127, at::transport + 11, 0, 127 },
        { "Wheels",    "Mod Wheel",      "CC",           0,  127, at::wheels + 2,    0, 127 },
        { "Wheels",    "Mod Wheel",      "Min",          0,  127, at::wheels + 3,    0, 127 },
        { "Wheels",    "Mod Wheel",      "Max",          0,  127, at::wheels + 4,    0, 127 },
        { "Sustain",   "Sustain Pedal",  "MIDI Channel", 1,   16, at::sustain + 3,   0, 15 },
        { "Sustain",   "Sustain Pedal",  "CC",           0,  127, at::sustain,       0, 127 },
        { "Sustain",   "Sustain Pedal",  "Pressed",      0,  127, at::sustain + 1,   0, 127 },
        { "Sustain",   "Sustain Pedal",  "Released",     0,  127, at::sustain + 2,   0, 127 },
        { "Keybed",    "Split Keyboard", "Split Point",  1,   49, at::keybed + 5,    0, 48 },
        { "Keybed",    "Keybed",         "MIDI Channel", 1,   16, at::keybed + 2,    0, 15 },
        { "Keybed",    "Keybed",         "Transpose",    -12, 12, at::keybed,        0, 24 },
        { "Keybed",    "Keybed",         "Octave",       0,    8, at::keybed + 1,    0, 8 },
        { "Keybed",    "Keybed",         "Curve",        1,    8, at::keybed + 3,    0, 7 },
        { "Keybed",    "Lower Keybed",   "MIDI Channel", 1,   16, at::keybed + 8,    0, 15 },
        { "Keybed",    "Lower Keybed",   "Transpose",    -12, 12, at::keybed + 6,    0, 24 },
        { "Keybed",    "Lower Keybed",   "Octave",       0,    8, at::keybed + 7,    0, 8 },
        { "Keybed",    "Lower Keybed",   "Curve",        1,    8, at::keybed + 9,    0, 7 },
        { "Keybed",    "Upper Keybed",   "MIDI Channel", 1,   16, at::keybed + 12,   0, 15 },
        { "Keybed",    "Upper Keybed",   "Transpose",    -12, 12, at::keybed + 10,   0, 24 },
        { "Keybed",    "Upper Keybed",   "Octave",       0,    8, at::keybed + 11,   0, 8 },
        { "Keybed",    "Upper Keybed",   "Curve",        1,    8, at::keybed + 13,   0, 7 },
    };

    void PrintTo (const Range& row, std::ostream* os) { *os << row.page << " / " << row.panel << " / " << row.widget; }

    std::string rangeName (const ::testing::TestParamInfo<Range>& info)
    {
        return caseName ({ info.param.page, info.param.panel, info.param.widget }).toStdString();
    }

    class BoxRange : public ::testing::TestWithParam<Range> {};
}

// Values entered into the box reach the model as the box reports them; one just outside the
// range is refused by the box and stores nothing.
TEST_P (BoxRange, EndsAreStoredWithoutTheOffsetAndValuesBeyondThemNowhere)
{
    const auto& row = GetParam();
    PageTest test (row.page);
    auto* box = dynamic_cast<NumberBox*> (test.widget (row.panel, row.widget));
    ASSERT_NE (box, nullptr);

    // Expects the default preset with just this one byte replaced, so a box wired to the wrong
    // position fails twice: at the byte it missed and at the one it changed.
    const auto expectOnly = [&] (int byte)
    {
        auto expected = defaultPresetDump();
        expected.set (10 + row.position, (juce::uint8) byte);
        const auto data = test.engine->createPresetDump (0);
        for (int i = 10; i < data.size() - 1; ++i)
            EXPECT_EQ (data[i], expected[i]) << "data position " << i - 10;
    };

    // No messages are delivered before the check, so the box has to report within setValue. The
    // maximum goes first, which makes the minimum a real change and leaves the box there for the
    // values outside.
    box->setValue (row.maximum, true);
    expectOnly (row.byteAtMaximum);
    box->setValue (row.minimum, true);
    expectOnly (row.byteAtMinimum);

    // For Swing these are 49 and 75. The box has to stay at 50 and the byte at 0; if 75 were cut
    // down to the maximum, the box would show 74 and the byte would be 24.
    for (int outside : { row.minimum - 1, row.maximum + 1 })
    {
        box->setValue (outside, true);
        EXPECT_EQ (box->getValue(), row.minimum) << outside;
        expectOnly (row.byteAtMinimum);
    }
}

INSTANTIATE_TEST_SUITE_P (Pages, BoxRange, ::testing::ValuesIn (ranges), rangeName);
