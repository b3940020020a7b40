/*
 * Edits the settings pages in a window as a user would and checks that one preset byte changes and
 * the rest stay put. PageWindow builds a page by name, loads the default preset and offers the
 * gestures; PageWidgets finds panels and widgets by their names. The edits table drives
 * EditOnPage, which takes a dump, patches the expected byte, makes the edit and compares with a
 * second dump. PageClosedMidEdit destroys the page with an editor or menu still open. Messages are
 * delivered after each gesture, since changes travel through the message loop.
 */
#include "EngineTest.h"
#include "PageWidgets.h"
#include "TestPages.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

using PageWidgets::findPanel;
using PageWidgets::findWidget;
using PageWidgets::pumpUntil;
using PageWidgets::shownText;

namespace
{
    using at = TestPages::Position;

    // A settings page in a window, built from the engine with the default preset applied right
    // after, as a new window does; the user edits it with the mouse and the keyboard.
    class PageWindow : public EngineTest, public TestWindow
    {
    public:
        // The page is built before the preset is loaded, so its widgets must take their values
        // from the load. EXPECT is used because GoogleTest's ASSERT macros return from the
        // function, which a constructor does not allow.
        explicit PageWindow (const juce::String& pageName)
            : page (TestPages::build (pageName, engine))
        {
            engine->loadPresetData (defaultPresetDump());
            // The window takes the page's own size, so that no widget lies outside it and out of
            // the mouse's reach.
            setBounds (0, 0, page->getWidth(), page->getHeight());
            addAndMakeVisible (*page);
            EXPECT_TRUE (PageWidgets::deliverPendingMessages());
        }

        ~PageWindow() override
        {
            juce::PopupMenu::dismissAllActiveMenus();
            PageWidgets::deliverPendingMessages();
        }

        // Lends the window's click to the search, which presses the page's arrow until the title
        // turns up. It returns null if there is no arrow or the panel is not found within ten
        // tries; an empty title gives the page itself.
        juce::Component* showPanel (const juce::String& title)
        {
            return PageWidgets::showPanel (*page, title, [this] (juce::Component& arrow) { click (arrow); });
        }

        // The list's menu: the one window on the desktop besides this one.
        juce::Component* openMenu (juce::ComboBox& list)
        {
            click (list);
            auto& desktop = juce::Desktop::getInstance();
            // The menu opens through the message loop. If the wait runs out, the search below
            // finds no second window and the caller gets null.
            pumpUntil ([&] { return desktop.getNumComponents() > 1; });

            for (int i = 0; i < desktop.getNumComponents(); ++i)
                if (desktop.getComponent (i) != this)
                    return desktop.getComponent (i);

            return nullptr;
        }

        // Counts from 0, as getSelectedItemIndex() does, so the two can be compared in stepTo.
        static int indexOfItem (juce::ComboBox& list, const juce::String& itemText)
        {
            for (int i = 0; i < list.getNumItems(); ++i)
                if (list.getItemText (i) == itemText)
                    return i;

            return -1;
        }

        // Presses the arrow keys from the shown item to the wanted one, in the given window or
        // in this one.
        void stepTo (juce::ComboBox& list, int wanted, juce::Component* window)
        {
            // Each start index is read once, so the number of presses is fixed beforehand. From
            // item 0 to item 3 this loop presses down three times. The loop below then does
            // nothing: the selection is at the target, or still above it in the list if an open
            // menu took the keys. With nothing selected the index is -1, which costs one more
            // press.
            for (int i = list.getSelectedItemIndex(); i < wanted; ++i)
                press (juce::KeyPress::downKey, window);
            for (int i = list.getSelectedItemIndex(); i > wanted; --i)
                press (juce::KeyPress::upKey, window);
        }

        // Opens the menu, moves to the item with the arrow keys and picks it with Return.
        void choose (juce::ComboBox& list, const juce::String& itemText)
        {
            const int wanted = indexOfItem (list, itemText);
            ASSERT_GE (wanted, 0) << itemText;

            auto* menu = openMenu (list);
            ASSERT_NE (menu, nullptr);
            stepTo (list, wanted, menu);
            // Sent through the menu's own peer, as the menu is a separate window. The list takes
            // the item only after the menu has closed, so the next line waits for its text.
            menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
            ASSERT_TRUE (pumpUntil ([&] { return list.getText() == itemText; }));
        }

        // Steps the focused list to the item with the arrow keys, without its menu. A closing
        // menu brings its window to the front, and the windowing system's late answer would move
        // the keyboard focus back to the list while the next box is being typed into.
        void chooseWithKeys (juce::ComboBox& list, const juce::String& itemText)
        {
            const int wanted = indexOfItem (list, itemText);
            ASSERT_GE (wanted, 0) << itemText;

            // With no window given, stepTo presses the keys in this window, where they go to the
            // focused component. Without the focus the list would not move.
            list.grabKeyboardFocus();
            stepTo (list, wanted, nullptr);

            ASSERT_EQ (list.getText(), itemText);
            ASSERT_TRUE (PageWidgets::deliverPendingMessages());
        }

        // Clicks the box, types the text in place of its value and presses Return.
        void typeInto (NumberBox& box, const juce::String& text)
        {
            click (box);
            // If the click missed, the keys below would go to whatever has the focus, and the
            // failure would show up far from its cause.
            ASSERT_TRUE (box.isBeingEdited());
            press (juce::KeyPress::backspaceKey);
            type (text);
            press (juce::KeyPress::returnKey);
        }

        // Types into a box, chooses in a list, or clicks a switch.
        void edit (juce::Component& widget, const juce::String& input)
        {
            // findWidget returns number boxes, lists and buttons, so what is left for the last
            // branch is a button. It toggles on a click and has no use for the input.
            if (auto* box = dynamic_cast<NumberBox*> (&widget))
                typeInto (*box, input);
            else if (auto* list = dynamic_cast<juce::ComboBox*> (&widget))
                choose (*list, input);
            else
                click (widget);

            ASSERT_TRUE (PageWidgets::deliverPendingMessages());
        }

        // Makes a new dump on each call, so two calls around an edit can be compared. The preset's
        // data begins at index 10.
        juce::Array<juce::uint8> data() { return engine->createPresetDump (0); }

        // Held by pointer so that a test can destroy the page while the window and engine remain.
        std::unique_ptr<juce::Component> page;
    };

    //==============================================================================
    // An edit through one widget, what the widget shows afterwards, and the one byte of the
    // preset that may change. A refused edit names the byte with its old value.
    struct Edit
    {
        const char* page;
        // Empty for a widget that sits on the page itself, outside any titled panel.
        const char* panel;
        const char* widget;
        const char* input;   // typed into a box, chosen in a list; a switch is clicked
        const char* shown;
        // Counted from the start of the preset's data, so the test adds 10 to index the dump.
        int position;
        int byte;
    };

    // The stored byte often differs from the shown value by a fixed amount: Gate 99 is stored as
    // 98, Swing 74 as 24, and Transpose runs from -12, stored as 0, to 12, stored as 24. For input
    // out of range the box goes back to its earlier value, so Gate 100 shows 50 and the byte
    // remains 49. A list stores a number for its item, such as 16 for "Omni".
    const Edit edits[] = {
        { "Roll Mode", "Roll Mode", "Function", "Momentary", "Momentary", at::rollMode,     1 },
        { "Roll Mode", "Roll Mode", "Time Div", "1/8T",      "1/8T",      at::rollMode + 1, 3 },
        { "Roll Mode", "Roll Mode", "Time Div", "1/32T",     "1/32T",     at::rollMode + 1, 7 },
        { "Roll Mode", "Roll Mode", "Gate",     "99",        "99",        at::rollMode + 2, 98 },
        { "Roll Mode", "Roll Mode", "Gate",     "1",         "1",         at::rollMode + 2, 0 },
        { "Roll Mode", "Roll Mode", "Gate",     "100",       "50",        at::rollMode + 2, 49 },
        { "Roll Mode", "Roll Mode", "Gate",     "0",         "50",        at::rollMode + 2, 49 },
        { "Roll Mode", "Roll Mode", "Swing",    "74",        "74",        at::rollMode + 3, 24 },
        { "Roll Mode", "Roll Mode", "Swing",    "49",        "50",        at::rollMode + 3, 0 },
        { "Roll Mode", "Roll Mode", "Swing",    "75",        "50",        at::rollMode + 3, 0 },

        { "Transport", "Rewind", "Function", "Toggle", "Toggle", at::transport,      1 },
        { "Transport", "Play",   "CC",       "100",    "100",    at::transport + 7,  100 },
        { "Transport", "Stop",   "CC",       "128",    "118",    at::transport + 5,  118 },
        { "Transport", "Loop",   "CC",       "0",      "0",      at::transport + 9,  0 },
        { "Transport", "Record", "Function", "Toggle", "Toggle", at::transport + 10, 1 },
        { "Transport", "",       "Transport Midi To DIN", "", "OFF", at::midiToDin, 0 },

        { "Wheels", "Pitch Wheel", "MIDI Channel",            "Omni", "Omni", at::wheels,        16 },
        { "Wheels", "Pitch Wheel", "MIDI Channel",            "16",   "16",   at::wheels,        15 },
        { "Wheels", "Pitch Wheel", "Pitch Wheel Midi To DIN", "",     "OFF",  at::midiToDin + 4, 0 },
        { "Wheels", "Mod Wheel",   "MIDI Channel",            "Omni", "Omni", at::wheels + 1,    16 },
        { "Wheels", "Mod Wheel",   "MIDI Channel",            "5",    "5",    at::wheels + 1,    4 },
        { "Wheels", "Mod Wheel",   "CC",                      "74",   "74",   at::wheels + 2,    74 },
        { "Wheels", "Mod Wheel",   "Min",                     "10",   "10",   at::wheels + 3,    10 },
        { "Wheels", "Mod Wheel",   "Max",                     "100",  "100",  at::wheels + 4,    100 },
        { "Wheels", "Mod Wheel",   "Max",                     "128",  "127",  at::wheels + 4,    127 },
        { "Wheels", "Mod Wheel",   "Mod Wheel Midi To DIN",   "",     "OFF",  at::midiToDin + 5, 0 },

        { "Sustain", "Sustain Pedal", "MIDI Channel", "16",  "16",  at::sustain + 3, 15 },
        { "Sustain", "Sustain Pedal", "MIDI Channel", "0",   "1",   at::sustain + 3, 0 },
        { "Sustain", "Sustain Pedal", "MIDI Channel", "17",  "1",   at::sustain + 3, 0 },
        { "Sustain", "Sustain Pedal", "CC",           "11",  "11",  at::sustain,     11 },
        { "Sustain", "Sustain Pedal", "Pressed",      "100", "100", at::sustain + 1, 100 },
        { "Sustain", "Sustain Pedal", "Released",     "5",   "5",   at::sustain + 2, 5 },
        { "Sustain", "",              "Sustain Midi To DIN", "", "OFF", at::midiToDin + 6, 0 },

        { "Keybed", "Split Keyboard", "Split Mode",               "On",  "On",  at::keybed + 4,  0 },
        { "Keybed", "Split Keyboard", "Split Point",              "49",  "49",  at::keybed + 5,  48 },
        { "Keybed", "Split Keyboard", "Split Point",              "25",  "25",  at::keybed + 5,  24 },
        { "Keybed", "Split Keyboard", "Split Point",              "50",  "1",   at::keybed + 5,  0 },
        { "Keybed", "Keybed",         "MIDI Channel",             "16",  "16",  at::keybed + 2,  15 },
        { "Keybed", "Keybed",         "Transpose",                "-12", "-12", at::keybed,      0 },
        { "Keybed", "Keybed",         "Transpose",                "12",  "12",  at::keybed,      24 },
        { "Keybed", "Keybed",         "Transpose",                "13",  "0",   at::keybed,      12 },
        { "Keybed", "Keybed",         "Octave",                   "8",   "8",   at::keybed + 1,  8 },
        { "Keybed", "Keybed",         "Octave",                   "9",   "3",   at::keybed + 1,  3 },
        { "Keybed", "Keybed",         "Curve",                    "8",   "8",   at::keybed + 3,  7 },
        { "Keybed", "Keybed",         "Curve",                    "9",   "5",   at::keybed + 3,  4 },
        { "Keybed", "Keybed",         "Keybed Midi To DIN",       "",    "OFF", at::midiToDin + 1, 0 },
        { "Keybed", "Lower Keybed",   "MIDI Channel",             "2",   "2",   at::keybed + 8,  1 },
        { "Keybed", "Lower Keybed",   "Transpose",                "-12", "-12", at::keybed + 6,  0 },
        { "Keybed", "Lower Keybed",   "Octave",                   "0",   "0",   at::keybed + 7,  0 },
        { "Keybed", "Lower Keybed",   "Curve",                    "1",   "1",   at::keybed + 9,  0 },
        { "Keybed", "Lower Keybed",   "Lower Keybed Midi To DIN", "",    "OFF", at::midiToDin + 2, 0 },
        { "Keybed", "Upper Keybed",   "MIDI Channel",             "3",   "3",   at::keybed + 12, 2 },
        { "Keybed", "Upper Keybed",   "Transpose",                "5",   "5",   at::keybed + 10, 17 },
        { "Keybed", "Upper Keybed",   "Octave",                   "8",   "8",   at::keybed + 11, 8 },
        { "Keybed", "Upper Keybed",   "Curve",                    "2",   "2",   at::keybed + 13, 1 },
        { "Keybed", "Upper Keybed",   "Upper Keybed Midi To DIN", "",    "OFF", at::midiToDin + 3, 0 },
    };

    void PrintTo (const Edit& e, std::ostream* os)
    {
        *os << e.page << " / " << e.panel << " / " << e.widget << " <- \"" << e.input << "\"";
    }

    // Test names must be unique within the suite, and the input is what tells several edits of one
    // widget apart. An empty panel is dropped from the name, and a switch, which has no input,
    // gets the word "click".
    std::string editName (const ::testing::TestParamInfo<Edit>& info)
    {
        const auto& e = info.param;
        return PageWidgets::caseName ({ e.page, e.panel, e.widget, *e.input != 0 ? e.input : "click" }).toStdString();
    }

    class EditOnPage : public ::testing::TestWithParam<Edit> {};
}

TEST_P (EditOnPage, StoresTheEditedByteAndNoOther)
{
    const auto& e = GetParam();
    PageWindow window (e.page);

    auto* panel = window.showPanel (e.panel);
    ASSERT_NE (panel, nullptr);

    // The zones of a split keybed show only once the user has chosen split.
    if (! panel->isShowing())
        window.chooseWithKeys (*dynamic_cast<juce::ComboBox*> (findWidget (*findPanel (*window.page, "Split Keyboard"), "Split Mode")), "On");

    // Looks for a box, list or button of that name, because a label beside it can carry the same
    // one.
    auto* widget = findWidget (*panel, e.widget);
    ASSERT_NE (widget, nullptr);
    ASSERT_TRUE (widget->isShowing());

    // Taken after the split may have been switched on, so that change is already part of the
    // expected data. For a refused edit the table names the old value, and the patch below changes
    // nothing.
    auto expected = window.data();
    expected.set (10 + e.position, (juce::uint8) e.byte);

    window.edit (*widget, e.input);

    EXPECT_EQ (shownText (*widget), e.shown);
    const auto data = window.data();
    // Compares the preset's data alone: the ten bytes ahead of it and the last byte of the dump
    // are left out. The message subtracts 10 to give the position as the table writes it.
    for (int i = 10; i < data.size() - 1; ++i)
        EXPECT_EQ (data[i], expected[i]) << "data position " << i - 10;
}

INSTANTIATE_TEST_SUITE_P (Pages, EditOnPage, ::testing::ValuesIn (edits), editName);

//==============================================================================
namespace
{
    // A page destroyed while the user is in the middle of an edit of one of its widgets.
    struct OpenEdit
    {
        const char* page;
        const char* panel;
        const char* widget;   // a box with its editor open, or a list with its menu open
    };

    // Holds boxes and lists, but no switches: a click on a switch completes at once and leaves no
    // edit open. The test relies on this when it casts.
    const OpenEdit openEdits[] = {
        { "Roll Mode", "Roll Mode",      "Gate" },
        { "Roll Mode", "Roll Mode",      "Function" },
        { "Transport", "Play",           "CC" },
        { "Transport", "Record",         "Function" },
        { "Wheels",    "Mod Wheel",      "Max" },
        { "Wheels",    "Pitch Wheel",    "MIDI Channel" },
        { "Sustain",   "Sustain Pedal",  "Released" },
        { "Keybed",    "Keybed",         "Curve" },
        { "Keybed",    "Split Keyboard", "Split Mode" },
    };

    void PrintTo (const OpenEdit& e, std::ostream* os) { *os << e.page << " / " << e.panel << " / " << e.widget; }

    std::string openEditName (const ::testing::TestParamInfo<OpenEdit>& info)
    {
        return PageWidgets::caseName ({ info.param.page, info.param.panel, info.param.widget }).toStdString();
    }

    class PageClosedMidEdit : public ::testing::TestWithParam<OpenEdit> {};
}

TEST_P (PageClosedMidEdit, EndsCleanly)
{
    const auto& e = GetParam();
    PageWindow window (e.page);
    auto* panel = window.showPanel (e.panel);
    ASSERT_NE (panel, nullptr);
    auto* widget = findWidget (*panel, e.widget);
    ASSERT_NE (widget, nullptr);

    if (auto* box = dynamic_cast<NumberBox*> (widget))
    {
        window.click (*box);
        // Typed without Return, so the editor is still open and holds text that was not committed
        // when the page goes.
        window.type ("7");
        ASSERT_TRUE (box->isBeingEdited());
    }
    else
    {
        // Anything that is not a box is taken for a list; the wait in openMenu makes sure its menu
        // is really up before the page is destroyed.
        ASSERT_NE (window.openMenu (*dynamic_cast<juce::ComboBox*> (widget)), nullptr);
    }

    // The engine and the window stay alive, so messages still queued for the page's widgets are
    // handled after those widgets are gone.
    window.page.reset();
    ASSERT_TRUE (PageWidgets::deliverPendingMessages());
    // One desktop component left means the menu has gone along with its list and just the test's
    // window remains.
    EXPECT_TRUE (pumpUntil ([] { return juce::Desktop::getInstance().getNumComponents() == 1; }));
    // The remaining reference is the window's own. A higher count would mean that something from
    // the destroyed page still holds the engine.
    EXPECT_EQ (window.engine->getReferenceCount(), 1);
}

INSTANTIATE_TEST_SUITE_P (Pages, PageClosedMidEdit, ::testing::ValuesIn (openEdits), openEditName);
