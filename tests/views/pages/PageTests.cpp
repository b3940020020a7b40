/*
 * Checks the knob, pad and switch banks as component trees, without a TestWindow around them.
 * BuiltBank makes an engine and a bank, a preset goes in through the engine, settle() runs the
 * message loop, and the tests compare both ends: what the widgets show and which bytes the engine
 * holds. The Kind tables say which groups and rows an element has and which byte a row is bound
 * to, so the same test bodies serve the three kinds. The order of load, settle and check matters,
 * because the lists report their selection late. LoneView builds one pad view without a bank, to
 * see it before its list has a value.
 */
#include "CaseName.h"
#include "PageCases.h"
#include "pages/PadControlView.h"

#include <gtest/gtest.h>

using namespace BankProbe;
using namespace PageCases;

namespace
{
    // An engine and one bank built from it, with a preset applied right after the bank was
    // built and before the message loop runs again, as a new editor window does.
    class BuiltBank : public EngineTest
    {
    public:
        // A negative count means the kind's own number of elements; 0 must pass through, because
        // one test wants a bank without views. The engine lives in the base class, so it exists
        // before makeBank uses it and outlives the bank.
        explicit BuiltBank (const Kind& k, int count = -1)
            : kind (k),
              bank (k.makeBank (count < 0 ? k.count : count, engine))
        {
        }

        // The lists report through the message loop, so widgets and stored data can be compared
        // only after settle(). Before it, the groups may still stand as they were.
        void applyAndSettle (const juce::Array<juce::uint8>& dump)
        {
            engine->loadPresetData (dump);
            settle();
        }

        // The view of the element, with its page brought up by the arrows.
        juce::Component& viewOf (int element)
        {
            // An earlier call may have left the bank on a later page, so it goes back before it is
            // stepped forward. Element 9 then needs 9 / 4 = 2 steps forward and is view 9 % 4 = 1
            // of that page.
            for (int page = 0; page < kind.count / 4; ++page)
                step (*bank, previousArrow (*bank));

            for (int page = 0; page < element / 4; ++page)
                step (*bank, nextArrow (*bank));

            return *shownViews (*bank)[element % 4];
        }

        const Kind& kind;
        std::unique_ptr<juce::Component> bank;
    };

    // Gives a whole dump, as loadPresetData takes it, while defaultDataWith gives the data alone.
    // The data starts at index 10, so data position 3 is dump byte 13.
    juce::Array<juce::uint8> defaultWith (int dataPosition, juce::uint8 value)
    {
        auto dump = defaultPresetDump();
        dump.set (10 + dataPosition, value);
        return dump;
    }

    // The default preset's data with one byte changed.
    std::vector<int> defaultDataWith (int dataPosition, int value)
    {
        auto data = defaultData();
        data[(size_t) dataPosition] = value;
        return data;
    }

    juce::StringArray itemsOf (juce::ComboBox& list)
    {
        juce::StringArray items;
        for (int i = 0; i < list.getNumItems(); ++i)
            items.add (list.getItemText (i));

        return items;
    }

    // Asks for each group's own isVisible() and not isShowing(), so the answer does not depend on
    // the parents being on screen.
    std::vector<bool> visibility (const ViewParts& parts)
    {
        std::vector<bool> shown;
        for (auto* g : parts.groups)
            shown.push_back (g->isVisible());

        return shown;
    }

    // The expected counterpart of visibility(). onlyShown (4, 2) is false, false, true, false; an
    // index out of range, such as -1, leaves each entry false and stands for a mode without a
    // group.
    std::vector<bool> onlyShown (size_t count, int index)
    {
        std::vector<bool> shown (count, false);
        if (juce::isPositiveAndBelow (index, (int) count))
            shown[(size_t) index] = true;

        return shown;
    }

    std::string kindName (const ::testing::TestParamInfo<const Kind*>& info) { return info.param->name; }

    const auto everyKind = ::testing::Values (&knobPage, &padPage, &switchPage);
}

//==============================================================================
class BankOfKind : public ::testing::TestWithParam<const Kind*> {};

// Goes from page to view, group and row. The counts of pages, groups and rows are asserted before
// they are indexed, since a wrong count would make the lines below read past a vector's end.
TEST_P (BankOfKind, EveryWidgetOnEveryPageShowsTheAppliedPreset)
{
    const auto& kind = *GetParam();
    BuiltBank built (kind);
    built.applyAndSettle (defaultPresetDump());
    auto& bank = *built.bank;
    const auto data = defaultData();

    expectBankShows (bank, kind, data);
    EXPECT_EQ (bank.getBounds(), juce::Rectangle<int> (0, 0, 1200, 200));

    // Where it is shown, and how.
    const auto pages = everyPage (bank);
    // Four elements to a page, rounded up: 16 elements give (16 + 3) / 4 = 4 pages, and 17 would
    // give 5.
    ASSERT_EQ (pages.size(), (kind.count + 3) / 4);

    for (int element = 0; element < kind.count; ++element)
    {
        auto& view = *pages[element / 4][element % 4];
        SCOPED_TRACE (std::string (kind.name) + " " + std::to_string (element));
        const auto parts = partsOf (view);

        ASSERT_NE (parts.title, nullptr);
        EXPECT_EQ (parts.title->getBounds(), juce::Rectangle<int> (70, 0, 300, 18));
        EXPECT_EQ (parts.title->findColour (juce::Label::textColourId), juce::Colours::white);
        EXPECT_EQ (parts.title->getFont().getHeight(), 18.0f);
        // Columns are 300 pixels wide and start at x 40, so element 6 is in column 6 % 4 = 2, at x
        // 640.
        EXPECT_EQ (view.getBounds(), juce::Rectangle<int> (40 + 300 * (element % 4), 0, 300, 200));

        ASSERT_NE (parts.mode, nullptr);
        EXPECT_EQ (parts.mode->getBounds(), juce::Rectangle<int> (0, 28, 200, 18));
        EXPECT_EQ (parts.mode->label->getText(), "Mode");

        juce::StringArray groupNames;
        // The items must follow the order of the groups, because the stored mode counts in that
        // order: mode 1 of a pad is its second group, "CC Toggle".
        for (const auto& g : kind.groups)
            groupNames.add (g.name);

        EXPECT_EQ (itemsOf (*parts.mode->comboBox), groupNames);

        ASSERT_EQ (parts.groups.size(), kind.groups.size());

        for (size_t g = 0; g < kind.groups.size(); ++g)
        {
            // The groups lie on top of each other in one rectangle, which works because no more
            // than one is visible at a time.
            EXPECT_EQ (parts.groups[g]->getBounds(), juce::Rectangle<int> (0, 51, 200, 180));
            const auto& rows = kind.groups[g].rows;
            ASSERT_EQ (parts.rows[g].size(), rows.size());

            for (size_t r = 0; r < rows.size(); ++r)
            {
                auto* row = parts.rows[g][r];
                ASSERT_NE (row, nullptr);
                SCOPED_TRACE (std::string (kind.groups[g].name) + " / " + rows[r].name);

                EXPECT_EQ (row->label->getText(), rows[r].name);
                EXPECT_EQ (row->parameterName, rows[r].name);
                EXPECT_EQ (row->getBounds(), juce::Rectangle<int> (0, 23 * (int) r, 200, 18));
            }
        }
    }

    auto* midiToDin = midiToDinSwitch (bank);
    ASSERT_NE (midiToDin, nullptr);
    EXPECT_EQ (midiToDin->getBounds(), juce::Rectangle<int> (kind.midiToDinPlace.x, kind.midiToDinPlace.y, 100, 12));
    EXPECT_TRUE (midiToDin->isVisible());

    // The lists wrote back what they show, which is what was stored.
    EXPECT_EQ (dataOf (*built.engine), data);
}

// Checking before each step covers the first page too. The pointer is fetched once on purpose: the
// switch has to remain the same child of the bank, not one made anew for each page.
TEST_P (BankOfKind, TheMidiToDinSwitchStaysInPlaceOnEveryPage)
{
    const auto& kind = *GetParam();
    BuiltBank built (kind);
    auto& bank = *built.bank;
    auto* midiToDin = midiToDinSwitch (bank);
    ASSERT_NE (midiToDin, nullptr);

    for (int page = 0; page < (kind.count + 3) / 4; ++page)
    {
        EXPECT_EQ (midiToDin->getPosition(), kind.midiToDinPlace);
        EXPECT_EQ (midiToDin->getParentComponent(), &bank);
        EXPECT_TRUE (midiToDin->isVisible());
        step (bank, nextArrow (bank));
    }
}

TEST_P (BankOfKind, WithoutViewsThereIsNoPageAndNoArrowButTheSwitchIsShown)
{
    const auto& kind = *GetParam();
    BuiltBank built (kind, 0);
    auto& bank = *built.bank;

    EXPECT_TRUE (pagesAttached (bank).isEmpty());
    EXPECT_FALSE (nextArrow (bank)->isVisible());
    EXPECT_FALSE (previousArrow (bank)->isVisible());
    ASSERT_NE (midiToDinSwitch (bank), nullptr);
    EXPECT_TRUE (midiToDinSwitch (bank)->isVisible());
    EXPECT_EQ (midiToDinSwitch (bank)->getPosition(), kind.midiToDinPlace);
}

// Destroyed before the lists' first reports are delivered: the reports go with their lists.
TEST_P (BankOfKind, DestroyedWhileTheListsReportsArePendingEndsCleanly)
{
    const auto& kind = *GetParam();
    BuiltBank built (kind);
    // The load gives the lists a value and leaves their reports waiting in the message loop. A
    // settle() before the reset would deliver them and leave nothing to test.
    built.engine->loadPresetData (defaultWith (kind.byteOf (0, 0), 1));
    built.bank.reset();
    settle();

    EXPECT_EQ (dataOf (*built.engine), defaultDataWith (kind.byteOf (0, 0), 1));
    built.engine->loadPresetData (defaultPresetDump());
    EXPECT_EQ (dataOf (*built.engine), defaultData());
}

INSTANTIATE_TEST_SUITE_P (Pages, BankOfKind, everyKind, kindName);

//==============================================================================
namespace
{
    // One mode byte and what it must bring up. storedMode counts from 0 like the groups; mode 3 of
    // a switch has no group, so its shownGroup is empty.
    struct ModeCase
    {
        const char* name;
        const Kind* kind;
        int element, storedMode;
        const char* shownGroup;   // empty: no text and no group
    };

    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the
    // struct's raw bytes.
    void PrintTo (const ModeCase& c, std::ostream* os) { *os << c.name; }

    std::string modeCaseName (const ::testing::TestParamInfo<ModeCase>& info) { return caseName (info.param.name); }
}

class StoredMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P (StoredMode, SelectsTheGroupOfThatModeAndIsWrittenBackUnchanged)
{
    const auto c = GetParam();
    BuiltBank built (*c.kind);
    const auto modeByte = c.kind->byteOf (c.element, 0);
    built.applyAndSettle (defaultWith (modeByte, (juce::uint8) c.storedMode));

    const auto parts = partsOf (built.viewOf (c.element));
    EXPECT_EQ (parts.mode->comboBox->getText(), c.shownGroup);

    // Turns the expected name into a group index. An empty name matches no group, so the index
    // stays -1 and no group may be visible.
    int shownGroup = -1;
    for (size_t g = 0; g < c.kind->groups.size(); ++g)
        if (juce::String (c.kind->groups[g].name) == c.shownGroup)
            shownGroup = (int) g;

    EXPECT_EQ (visibility (parts), onlyShown (c.kind->groups.size(), shownGroup));
    EXPECT_TRUE (parts.title->isVisible() && parts.mode->isVisible());
    // In the case without a group this also shows that a list with no selection does not overwrite
    // the stored 3.
    EXPECT_EQ (dataOf (*built.engine), defaultDataWith (modeByte, (juce::uint8) c.storedMode));
}

INSTANTIATE_TEST_SUITE_P (Pages, StoredMode,
                          ::testing::Values (ModeCase { "KnobInAftertouch", &knobPage, 5, 1, "Aftertouch" },
                                             ModeCase { "PadInCcToggle", &padPage, 0, 1, "CC Toggle" },
                                             ModeCase { "PadInCcMomentary", &padPage, 9, 2, "CC Momentary" },
                                             ModeCase { "PadInProgramChange", &padPage, 15, 3, "Program Change" },
                                             ModeCase { "SwitchInCcMomentary", &switchPage, 1, 1, "CC Momentary" },
                                             ModeCase { "SwitchInProgramChange", &switchPage, 35, 2, "Program Change" },
                                             ModeCase { "SwitchInTheModeWithoutAGroup", &switchPage, 22, 3, "" }),
                          modeCaseName);

//==============================================================================
namespace
{
    // A preset that arrives later with one byte changed.
    struct ArrivingByteCase
    {
        const char* name;
        const Kind* kind;
        // byte counts within the element, as row.byte does; value is the stored number, before a
        // row's offset is added.
        int element, byte, value;
    };

    void PrintTo (const ArrivingByteCase& c, std::ostream* os) { *os << c.name; }
    std::string arrivingName (const ::testing::TestParamInfo<ArrivingByteCase>& info) { return caseName (info.param.name); }
}

class ArrivingByte : public ::testing::TestWithParam<ArrivingByteCase> {};

// Every row bound to the byte is given it; a row whose range does not hold the shown value
// keeps what it showed before. The byte is stored as it came.
TEST_P (ArrivingByte, ReachesEveryRowOfItsByteAndRowsOutsideTheirRangeKeepTheirValue)
{
    const auto c = GetParam();
    BuiltBank built (*c.kind);
    // This first load gives the rows a known value to fall back on when the second value does not
    // fit.
    built.applyAndSettle (defaultPresetDump());
    const auto position = c.kind->byteOf (c.element, c.byte);
    const int before = defaultData()[(size_t) position];

    built.applyAndSettle (defaultWith (position, (juce::uint8) c.value));

    const auto parts = partsOf (built.viewOf (c.element));
    int rowsOfTheByte = 0;
    for (size_t g = 0; g < c.kind->groups.size(); ++g)
    {
        for (size_t r = 0; r < c.kind->groups[g].rows.size(); ++r)
        {
            const auto& row = c.kind->groups[g].rows[r];
            if (row.byte != c.byte)
                continue;

            ++rowsOfTheByte;
            SCOPED_TRACE (std::string (c.kind->groups[g].name) + " / " + row.name);
            // A row shows the stored byte plus its offset, and its lowest value is the offset
            // itself. With offset 1 and maximum 16, byte 15 shows as 16 and fits; byte 16 would
            // show as 17, so the row keeps before + 1.
            const int shown = c.value + row.offset();
            const bool fits = shown >= row.offset() && shown <= row.maximum();
            EXPECT_EQ (shownValue (*parts.rows[g][r]), fits ? shown : before + row.offset());
        }
    }

    // Guards the choice of cases: a byte with a single row would not show that several rows are
    // reached.
    EXPECT_GT (rowsOfTheByte, 1);
    // The engine keeps the byte even if a row cannot show it; the row's older value must not be
    // written back over it.
    EXPECT_EQ (dataOf (*built.engine), defaultDataWith (position, (juce::uint8) c.value));
}

// Pad byte 3 is the curve in the first group and the released value in the third, so one stored
// number can fit one row and be out of range for another.
INSTANTIATE_TEST_SUITE_P (Pages, ArrivingByte,
                          ::testing::Values (ArrivingByteCase { "PadByte3AboveEveryCurve", &padPage, 3, 3, 9 },
                                             ArrivingByteCase { "PadByte3WithinCurves", &padPage, 6, 3, 7 },
                                             ArrivingByteCase { "KnobChannelAbove16", &knobPage, 6, 4, 16 },
                                             ArrivingByteCase { "KnobMinOf100", &knobPage, 11, 2, 100 },
                                             ArrivingByteCase { "SwitchChannel16", &switchPage, 10, 4, 15 },
                                             ArrivingByteCase { "SwitchCcAbove127", &switchPage, 30, 1, 200 }),
                          arrivingName);

//==============================================================================
namespace
{
    // A value set in one row of a view.
    struct SharedByteCase
    {
        const char* name;
        const Kind* kind;
        int element;
        size_t group, row;
        int shown;
    };

    void PrintTo (const SharedByteCase& c, std::ostream* os) { *os << c.name; }
    std::string sharedName (const ::testing::TestParamInfo<SharedByteCase>& info) { return caseName (info.param.name); }
}

class SharedByte : public ::testing::TestWithParam<SharedByteCase> {};

// Rows of other groups bound to the same byte are separate widgets that nobody tells.
TEST_P (SharedByte, AValueSetInOneRowLeavesTheOtherRowsOfItsByteAsTheyWere)
{
    const auto c = GetParam();
    BuiltBank built (*c.kind);
    built.applyAndSettle (defaultPresetDump());
    auto parts = partsOf (built.viewOf (c.element));
    const auto& edited = c.kind->groups[c.group].rows[c.row];
    const auto position = c.kind->byteOf (c.element, edited.byte);

    // Sets the box in code instead of typing. What is stored is the shown value less the row's
    // offset: curve 8 of pad 13 becomes 7.
    parts.rows[c.group][c.row]->numberBox->setValue (c.shown, true);
    settle();

    EXPECT_EQ (dataOf (*built.engine), defaultDataWith (position, (juce::uint8) (c.shown - edited.offset())));

    // Covers the whole view, so it notices a row of the same byte that followed the edit as well
    // as a row of another byte that moved. Both must still show the default.
    for (size_t g = 0; g < c.kind->groups.size(); ++g)
        for (size_t r = 0; r < c.kind->groups[g].rows.size(); ++r)
        {
            const auto& row = c.kind->groups[g].rows[r];
            SCOPED_TRACE (std::string (c.kind->groups[g].name) + " / " + row.name);
            const bool isEdited = g == c.group && r == c.row;
            EXPECT_EQ (shownValue (*parts.rows[g][r]),
                       isEdited ? c.shown : defaultData()[(size_t) c.kind->byteOf (c.element, row.byte)] + row.offset());
        }
}

INSTANTIATE_TEST_SUITE_P (Pages, SharedByte,
                          ::testing::Values (SharedByteCase { "KnobCcMin", &knobPage, 1, 0, 2, 10 },
                                             SharedByteCase { "KnobAftertouchChannel", &knobPage, 9, 1, 0, 7 },
                                             SharedByteCase { "PadToggleOff", &padPage, 4, 1, 3, 5 },
                                             SharedByteCase { "PadCurve", &padPage, 13, 0, 3, 8 },
                                             SharedByteCase { "SwitchProgramChangeChannel", &switchPage, 8, 2, 0, 9 },
                                             SharedByteCase { "SwitchProgram", &switchPage, 27, 2, 3, 33 }),
                          sharedName);

//==============================================================================
// A view on its own, whose list is never given a value before its first report.
class LoneView : public EngineTest, public ::testing::Test
{
protected:
    // Loaded before a view exists, so the view starts from its construction alone. Mode 2 is not
    // the first group, which lets the tests tell a default group from one chosen by the stored
    // byte.
    LoneView() { engine->loadPresetData (defaultWith (padMode, 2)); }

    static constexpr int padMode = DataPosition::pad (2);
};

TEST_F (LoneView, ShowsTheFirstGroupUntilTheListReportsThatNothingIsSelected)
{
    PadControlView view (engine, 2);
    const auto parts = partsOf (view);

    EXPECT_EQ (view.getBounds(), juce::Rectangle<int> (0, 0, 300, 200));
    EXPECT_EQ (parts.title->getText(), "Pad 3");
    EXPECT_EQ (parts.mode->comboBox->getText(), "");
    EXPECT_EQ (visibility (parts), onlyShown (4, 0));

    // Rows stand 23 pixels apart from y 51 of the view.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ (view.getLocalArea (parts.rows[0][(size_t) r], parts.rows[0][(size_t) r]->getLocalBounds()),
                   juce::Rectangle<int> (0, 51 + 23 * r, 200, 18));

    // The list took item 1 before it had items, so it shows no text and its first report finds
    // nothing selected: every group goes and the stored mode stays.
    settle();
    EXPECT_EQ (parts.mode->comboBox->getText(), "");
    EXPECT_EQ (visibility (parts), onlyShown (4, -1));
    EXPECT_EQ (storedByte (padMode), 2);
}

TEST_F (LoneView, AnItemWithoutAGroupHidesEveryGroupAndIsNotStored)
{
    PadControlView view (engine, 2);
    // The same data again, now with the view in place: this load gives the list its item and
    // brings up group 2.
    engine->loadPresetData (defaultWith (padMode, 2));
    settle();
    const auto parts = partsOf (view);
    ASSERT_EQ (visibility (parts), onlyShown (4, 2));

    // The four groups have item ids 1 to 4, so id 5 belongs to none. The notification is
    // asynchronous, so the groups change during the settle() below.
    parts.mode->comboBox->setSelectedId (5, juce::sendNotificationAsync);
    settle();

    EXPECT_EQ (visibility (parts), onlyShown (4, -1));
    EXPECT_TRUE (parts.title->isVisible() && parts.mode->isVisible());
    EXPECT_EQ (parts.mode->comboBox->getText(), "");
    // The 2 from the preset stays; id 5 must not arrive in the engine as mode 4.
    EXPECT_EQ (storedByte (padMode), 2);
}
