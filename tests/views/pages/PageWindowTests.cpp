/*
 * Drives the knob, pad and switch banks in a real window with clicks and key presses, and checks
 * which stored bytes change. PageWindow owns the engine, the bank and the user's gestures;
 * PageEdit makes one edit per case and compares the engine's complete data with the default data
 * plus that edit. PageTearDown destroys the bank in the middle of an edit. Menus are desktop
 * windows of their own, so opening and closing one means running the message loop until it appears
 * or goes.
 */
#include "CaseName.h"
#include "PageCases.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

using namespace BankProbe;
using namespace PageCases;

namespace
{
    // Takes the first desktop window that is not the test's own, so it relies on no other window
    // being open. Null means that no menu is up, which the waits below use as their condition.
    juce::Component* menuWindow (juce::Component& window)
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (desktop.getComponent (i) != &window)
                return desktop.getComponent (i);

        return nullptr;
    }

    // A window showing one bank built from an engine, with the default preset applied right
    // after the bank was built, and the user's clicks and keys.
    class PageWindow : public EngineTest, public TestWindow
    {
    public:
        // The preset is loaded before settle(), while the lists' first reports are still pending.
        // The engine sits in a base class and therefore outlives the bank.
        explicit PageWindow (const Kind& k)
            : kind (k), bank (k.makeBank (k.count, engine))
        {
            engine->loadPresetData (defaultPresetDump());
            setSize (1200, 220);
            addAndMakeVisible (*bank);
            settle();
        }

        // The body runs while the bank still exists. Waiting for the menu to go keeps a leftover
        // window from being taken for the next test's menu.
        ~PageWindow() override
        {
            juce::PopupMenu::dismissAllActiveMenus();
            pumpUntil ([this] { return menuWindow (*this) == nullptr; });
        }

        // Brings up the element's page with clicks on the arrows; the parts of its view.
        ViewParts showView (int element)
        {
            // Steps forward only, so it expects the bank on its first page: call it once per
            // window. Element 9 takes two clicks and is view 1 there.
            for (int page = 0; page < element / 4; ++page)
                click (*nextArrow (*bank));

            return partsOf (*shownViews (*bank)[element % 4]);
        }

        void typeInto (DoubleParamterControllerNumberBox& row, const juce::String& text)
        {
            // One backspace clears the old value, which relies on the editor opening with its text
            // selected. Return ends the edit, and settle() lets the result reach the engine.
            click (*row.numberBox);
            press (juce::KeyPress::backspaceKey);
            type (text);
            press (juce::KeyPress::returnKey);
            settle();
        }

        juce::Component* openMenu (DoubleParameterControllerComboBox& list)
        {
            click (*list.comboBox);
            pumpUntil ([this] { return menuWindow (*this) != nullptr; });
            return menuWindow (*this);
        }

        // Opens the list's menu with a click and picks the item with the keys.
        void choose (DoubleParameterControllerComboBox& list, int itemId)
        {
            // The menu starts at the selected item, and a list without a selection has id 0, so
            // counting begins at 1 or above. From item 1 to item 4 that is three presses of the
            // down key.
            const int from = juce::jmax (1, list.comboBox->getSelectedId());
            auto* menu = openMenu (list);
            ASSERT_NE (menu, nullptr);

            for (int i = from; i != itemId; i += itemId > from ? 1 : -1)
                press (itemId > from ? juce::KeyPress::downKey : juce::KeyPress::upKey, menu);

            // Return picks the highlighted item. The list learns of it only once the menu has
            // closed, hence the wait for the window and then settle().
            menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
            pumpUntil ([this] { return menuWindow (*this) == nullptr; });
            settle();
        }

        const Kind& kind;
        // Held by pointer so that a test can destroy the bank while the window and engine live on.
        std::unique_ptr<juce::Component> bank;
    };

    constexpr int switchByte (int i) { return DataPosition::layout.switchAt (i); }

    //==========================================================================
    enum class Widget { box, modeList, midiToDin };

    // One edit on a page and where it lands: the widget (a row of a group, the "Mode" list or
    // the MIDI-to-DIN switch), what the user types or the item picked, what the widget then
    // shows, and the one byte that changes (none: -1). presetMode, when not 0, is the mode of
    // a preset applied beforehand, which brings up the row's group.
    struct EditCase
    {
        const char* name;
        const Kind* kind;
        int element;
        Widget widget;
        // 0 leaves the default preset as it is. A row outside the first group needs its mode here,
        // or it would be hidden and could not be clicked.
        int presetMode;
        size_t group, row;
        const char* typed;
        // An item id, counted from 1, while the stored mode counts from 0: item 4 of a pad is
        // stored as 3.
        int item;
        const char* shown;
        int dataPosition, stored;
    };

    void PrintTo (const EditCase& c, std::ostream* os) { *os << c.name; }
    std::string editName (const ::testing::TestParamInfo<EditCase>& info) { return caseName (info.param.name); }

    const auto box = Widget::box;
    const auto list = Widget::modeList;
    const auto din = Widget::midiToDin;
}

class PageEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P (PageEdit, StoresExactlyTheEditedByte)
{
    const auto c = GetParam();
    PageWindow window (*c.kind);
    auto expected = defaultData();

    if (c.widget == din)
    {
        auto* midiToDin = midiToDinSwitch (*window.bank);
        window.click (*midiToDin->button);
        EXPECT_EQ (midiToDin->button->getButtonText(), c.shown);
    }
    else
    {
        if (c.presetMode != 0)
        {
            const auto modeByte = c.kind->byteOf (c.element, 0);
            expected[(size_t) modeByte] = c.presetMode;
            window.applyDefaultWith (modeByte, (juce::uint8) c.presetMode);
            settle();
        }

        const auto parts = window.showView (c.element);

        if (c.widget == list)
        {
            window.choose (*parts.mode, c.item);
            EXPECT_EQ (parts.mode->comboBox->getText(), c.shown);
            EXPECT_TRUE (parts.groups[(size_t) c.item - 1]->isVisible());
        }
        else
        {
            auto& row = *parts.rows[c.group][c.row];
            // A row that is hidden or on another page would not receive the click, so the test
            // stops here.
            ASSERT_TRUE (row.isShowing());
            window.typeInto (row, c.typed);
            EXPECT_EQ (row.numberBox->getText(), c.shown);
        }
    }

    // At -1 the input was refused and the expected data stays as it was: channel 17 leaves the box
    // at 1 and changes no byte.
    if (c.dataPosition >= 0)
        expected[(size_t) c.dataPosition] = c.stored;

    EXPECT_EQ (dataOf (*window.engine), expected);
}

INSTANTIATE_TEST_SUITE_P (Pages, PageEdit, ::testing::Values (
    EditCase { "KnobChannel",            &knobPage,    0, box,  0, 0, 0, "16",  0, "16",  DataPosition::knob (0) + 4, 15 },
    EditCase { "KnobCcOnThePageOfKnob5", &knobPage,    5, box,  0, 0, 1, "99",  0, "99",  DataPosition::knob (5) + 1, 99 },
    EditCase { "KnobMaxOnTheLastPage",   &knobPage,   11, box,  0, 0, 3, "0",   0, "0",   DataPosition::knob (11) + 3, 0 },
    EditCase { "KnobChannelAbove16",     &knobPage,    1, box,  0, 0, 0, "17",  0, "1",   -1, 0 },
    EditCase { "KnobToAftertouch",       &knobPage,    2, list, 0, 0, 0, "",    2, "Aftertouch", DataPosition::knob (2), 1 },
    EditCase { "KnobAftertouchMin",      &knobPage,    3, box,  1, 1, 1, "5",   0, "5",   DataPosition::knob (3) + 2, 5 },
    EditCase { "KnobsMidiToDin",         &knobPage,    0, din,  0, 0, 0, "",    0, "OFF", DataPosition::midiToDin + 7, 0 },
    EditCase { "PadNote",                &padPage,     0, box,  0, 0, 1, "60",  0, "60",  DataPosition::pad (0) + 1, 60 },
    EditCase { "PadCurve",               &padPage,     7, box,  0, 0, 3, "8",   0, "8",   DataPosition::pad (7) + 3, 7 },
    EditCase { "PadCurveBelow1",         &padPage,     4, box,  0, 0, 3, "0",   0, "1",   -1, 0 },
    EditCase { "PadToProgramChange",     &padPage,    15, list, 0, 0, 0, "",    4, "Program Change", DataPosition::pad (15), 3 },
    EditCase { "PadCcMomentaryReleased", &padPage,     9, box,  2, 2, 3, "77",  0, "77",  DataPosition::pad (9) + 3, 77 },
    EditCase { "PadsMidiToDin",          &padPage,     0, din,  0, 0, 0, "",    0, "OFF", DataPosition::midiToDin + 8, 0 },
    EditCase { "SwitchToggleOn",         &switchPage,  0, box,  0, 0, 2, "100", 0, "100", switchByte (0) + 2, 100 },
    EditCase { "SwitchCcOfTheLast",      &switchPage, 35, box,  0, 0, 1, "1",   0, "1",   switchByte (35) + 1, 1 },
    EditCase { "SwitchToProgramChange",  &switchPage, 20, list, 0, 0, 0, "",    3, "Program Change", switchByte (20), 2 },
    EditCase { "SwitchCcMomentaryPressed", &switchPage, 13, box, 1, 1, 2, "64", 0, "64",  switchByte (13) + 2, 64 },
    EditCase { "SwitchesMidiToDin",      &switchPage,  0, din,  0, 0, 0, "",    0, "OFF", DataPosition::midiToDin + 9, 0 }),
    editName);

//==============================================================================
namespace
{
    std::string kindName (const ::testing::TestParamInfo<const Kind*>& info) { return info.param->name; }
}

class PageTearDown : public ::testing::TestWithParam<const Kind*> {};

TEST_P (PageTearDown, BankDestroyedWhileANumberBoxIsBeingEditedEndsCleanly)
{
    PageWindow window (*GetParam());
    auto& row = *window.showView (5).rows[0][1];
    window.click (*row.numberBox);
    // No Return follows, so 12 is only text in the open editor and must not reach the engine when
    // the box is destroyed.
    window.type ("12");
    ASSERT_TRUE (row.numberBox->isBeingEdited());

    window.bank.reset();
    settle();
    EXPECT_EQ (dataOf (*window.engine), defaultData());
}

TEST_P (PageTearDown, BankDestroyedWhileADropDownListIsOpenTakesTheMenuAlong)
{
    PageWindow window (*GetParam());
    auto parts = window.showView (6);
    ASSERT_NE (window.openMenu (*parts.mode), nullptr);

    window.bank.reset();
    // The menu's window may outlast the bank for a moment, so its end is waited for. Nothing was
    // picked, and the data must therefore still be the default.
    EXPECT_TRUE (pumpUntil ([&window] { return menuWindow (window) == nullptr; }));
    settle();
    EXPECT_EQ (dataOf (*window.engine), defaultData());
}

INSTANTIATE_TEST_SUITE_P (Pages, PageTearDown, ::testing::Values (&knobPage, &padPage, &switchPage), kindName);
