/*
 * Drives the number box's text editor with simulated clicks and keys, and checks which number the
 * box ends up with and what its listener hears. The window fixture holds the box and a second
 * field; most cases click the box, type over its contents, then end the edit by a key, a loss of
 * focus or a value set from code. The last fixture adds an engine and a channel control, to follow
 * a typed number down to the stored preset byte. Events have to be pumped before a result that
 * depends on focus or posted messages is checked.
 */
#include "EngineTest.h"
#include "widgets/NumberBox.h"
#include "widgets/NumberBoxWithLabel.h"
#include "Pixels.h"
#include "RecordingListeners.h"
#include "bindings/SingleParameterControllerNumberBox.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

namespace
{
    // A window with a number box (0 to 127, showing 42) and a second field to click on.
    class EditWindow : public TestWindow, public WatchedNumberBox
    {
    public:
        // The two fields lie side by side with a gap from x 110 to 150, so a click on one cannot
        // land on the other. The final pump lets the window settle before a test sends input.
        EditWindow()
        {
            addAndMakeVisible (box);
            box.setBounds (10, 10, 100, 18);

            addAndMakeVisible (other);
            other.setBounds (150, 10, 100, 18);
            pump();
        }

        // Opens the box's editor with a click and types the text in place of its contents.
        void edit (juce::Component& target, const juce::String& text)
        {
            // The click selects the whole text, so a single backspace empties the field. That also
            // makes an empty text usable as input: nothing is typed and the field stays blank.
            click (target);
            press (juce::KeyPress::backspaceKey);
            type (text);
        }

        juce::TextEditor other;
    };
}

//==============================================================================
class NumberBoxEditTest : public EditWindow, public ::testing::Test {};

TEST_F (NumberBoxEditTest, ASingleClickOpensAnEditorHoldingTheValueSelectedForTyping)
{
    click (box);

    auto* editor = box.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getText(), "42");
    // The range's end is exclusive, so 0 to 2 covers both characters of "42", and the first typed
    // key replaces them.
    EXPECT_EQ (editor->getHighlightedRegion(), juce::Range<int> (0, 2));
    EXPECT_TRUE (editor->hasKeyboardFocus (false));
    EXPECT_FALSE (editor->isMultiLine());
    EXPECT_TRUE (editor->isCaretVisible());
    EXPECT_FALSE (editor->areScrollbarsShown());
    EXPECT_NE (dynamic_cast<NumberBox::LookAndFeel*> (&editor->getLookAndFeel()), nullptr);
    EXPECT_TRUE (listener.heard.empty());
}

TEST_F (NumberBoxEditTest, OnlyDigitsAndSignsCanBeTyped)
{
    click (box);
    // Letters, the space, the point and the comma are dropped. Signs pass wherever they stand,
    // which is why "12+-" stays in the field and the reading of odd signs is left to the commit.
    type ("a1 b.2,x+-");

    ASSERT_TRUE (box.isBeingEdited());
    EXPECT_EQ (box.getCurrentTextEditor()->getText(), "12+-");
}

TEST_F (NumberBoxEditTest, ReturnAppliesTheTypedNumberAsStringReadsIt)
{
    // Reading stops at the first character that cannot continue a number, so "12-3" gives 12 and a
    // lone "-" gives 0. Typing the old 42 again is still reported. Numbers outside 0 to 127, and
    // an empty field, leave 42 in place and tell nobody.
    const struct { const char* typed; double value; bool told; } cases[] = {
        { "-0", 0, true }, { "+7", 7, true }, { "007", 7, true }, { "12-3", 12, true },
        { "-", 0, true }, { "--5", 0, true }, { "127", 127, true }, { "42", 42, true },
        { "200", 42, false }, { "-1", 42, false }, { "", 42, false },
    };

    for (const auto& c : cases)
    {
        // Each case starts from 42 and an empty log, so neither the number nor the reports of the
        // case before can leak in.
        box.setValue (42, false);
        listener.heard.clear();

        edit (box, c.typed);
        press (juce::KeyPress::returnKey);
        SCOPED_TRACE (c.typed);

        EXPECT_FALSE (box.isBeingEdited());
        EXPECT_EQ (box.getValue(), c.value);
        // Negative zero compares equal to zero, so the check above would let it through; the sign
        // has to be asked for separately.
        EXPECT_FALSE (std::signbit (box.getValue()));
        EXPECT_EQ (box.getText(), juce::String (c.value));
        EXPECT_EQ (listener.heard, c.told ? std::vector<double> { c.value } : std::vector<double>());
    }
}

TEST_F (NumberBoxEditTest, EscapeAppliesTheValueFromBeforeTheEditOnceMore)
{
    edit (box, "99");
    press (juce::KeyPress::escapeKey);

    EXPECT_FALSE (box.isBeingEdited());
    EXPECT_EQ (box.getValue(), 42.0);
    EXPECT_EQ (box.getText(), "42");
    // The abandoned 99 is never reported, but listeners do get the old 42 again and must cope with
    // a report that changes nothing.
    EXPECT_EQ (listener.heard, (std::vector<double> { 42 }));
}

TEST_F (NumberBoxEditTest, FocusGoingToAnotherWindowCommitsLikeReturn)
{
    edit (box, "55");

    juce::TextEditor elsewhere;
    elsewhere.setBounds (20, 200, 100, 20);
    elsewhere.addToDesktop (0);
    elsewhere.setVisible (true);
    // A window system may grant focus late, so the grab is repeated on each round until the other
    // window really has it.
    ASSERT_TRUE (pumpUntil ([&] { elsewhere.grabKeyboardFocus(); return elsewhere.hasKeyboardFocus (true); }));
    pump();

    EXPECT_FALSE (box.isBeingEdited());
    EXPECT_EQ (box.getValue(), 55.0);
    EXPECT_EQ (listener.heard, (std::vector<double> { 55 }));
}

TEST_F (NumberBoxEditTest, ClickingElsewhereCommitsLikeReturn)
{
    edit (box, "56");
    click (other);

    EXPECT_FALSE (box.isBeingEdited());
    EXPECT_EQ (box.getValue(), 56.0);
    EXPECT_EQ (listener.heard, (std::vector<double> { 56 }));
}

TEST_F (NumberBoxEditTest, ValueSetWhileTypingEndsTheEditAndTheTypedNumberWinsWhenValid)
{
    // The set value and the typed number are each checked against the limits. With "300" typed and
    // 20 set, only the 20 passes; with 200 set as well, neither does and 42 stays. An empty field
    // counts as 0 here, unlike on Return, where it keeps the old value.
    const struct { const char* typed; double set; double result; std::vector<double> heard; } cases[] = {
        { "30",  20,  30, { 30, 30 } },   // both valid: told twice, both times of the typed number
        { "30",  200, 30, { 30 } },
        { "300", 20,  20, { 20 } },
        { "300", 200, 42, {} },
        { "",    20,  0,  { 0, 0 } },     // an empty field reads as zero
    };

    for (const auto& c : cases)
    {
        box.setValue (42, false);
        listener.heard.clear();
        edit (box, c.typed);
        ASSERT_TRUE (box.isBeingEdited());
        SCOPED_TRACE (juce::String (c.typed) + " then " + juce::String (c.set));

        box.setValue (c.set, true);
        pump();

        EXPECT_FALSE (box.isBeingEdited());
        EXPECT_EQ (box.getValue(), c.result);
        EXPECT_EQ (listener.heard, c.heard);
    }
}

TEST (NumberBoxEditLimits, ZeroIsRefusedByABoxFromOneToSixteen)
{
    EditWindow window;
    window.box.setMinimum (1);
    window.box.setMaximum (16);
    // The box still holds 42, above its new maximum, so a valid 4 is set without notification
    // before the edit begins.
    window.box.setValue (4, false);

    window.edit (window.box, "0");
    window.press (juce::KeyPress::returnKey);

    EXPECT_EQ (window.box.getValue(), 4.0);
    EXPECT_EQ (window.box.getText(), "4");
    EXPECT_TRUE (window.listener.heard.empty());
}

TEST (NumberBoxEditLifetime, BoxDestroyedDuringAnEditTakesItsEditorAlong)
{
    EditWindow window;
    auto box = std::make_unique<NumberBox>();
    box->setMaximum (10);
    window.addAndMakeVisible (*box);
    box->setBounds (10, 35, 100, 18);

    window.click (*box);
    ASSERT_TRUE (box->isBeingEdited());
    // The window does not own this box, so the test can delete it with the editor still open. The
    // pump that follows then runs any messages left over from the edit, with the box already gone.
    box.reset();
    EditWindow::pump();
}

// The widget gives the editor an accent background colour, which the box's own look never paints.
TEST (NumberBoxWithLabelEdit, EditorShowsTypedTextInAccentOnWhite)
{
    TestWindow window;
    NumberBoxWithLabel widget (0, 127, "CC", nullptr);
    window.addAndMakeVisible (widget);
    widget.setBounds (0, 10, 200, 18);

    window.click (*widget.numberBox);
    window.type ("88");   // in place of the selected text, which shows in the selection's colours
    auto* editor = widget.numberBox->getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);

    const auto image = Pixels::render (*editor);
    // Opposite corners must be white although the widget sets accent as the background colour for
    // editing; the accent may appear in the text alone.
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::white);
    EXPECT_EQ (image.getPixelAt (image.getWidth() - 1, image.getHeight() - 1), juce::Colours::white);
    EXPECT_TRUE (Pixels::contains (image, Pixels::accent, image.getBounds(), 40));
}

//==============================================================================
class NumberBoxControllerEditTest : public EngineTest, public EditWindow, public ::testing::Test
{
protected:
    NumberBoxControllerEditTest()
    {
        addAndMakeVisible (channel);
        channel.setBounds (0, 35, 200, 18);
        engine->loadPresetData (defaultPresetDump());
    }

    // Shows channels 1 to 16 and stores one less, so 16 becomes byte 15. As a member it is built
    // after the base classes, when the engine it is given already exists.
    SingleParameterControllerNumberBox channel { engine, "Keybed MIDI Channel", ControlType::keybed, 1, 16, 1 };
    static constexpr int channelByte = DataPosition::keybed + 2;
};

TEST_F (NumberBoxControllerEditTest, TypedChannelIsStoredWithoutItsOffset)
{
    edit (*channel.numberBox, "16");
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (storedByte (channelByte), 15);

    // Zero lies below the lowest channel, so the box keeps 16 and the byte is not rewritten.
    edit (*channel.numberBox, "0");
    press (juce::KeyPress::returnKey);
    EXPECT_EQ (channel.numberBox->getValue(), 16.0);
    EXPECT_EQ (storedByte (channelByte), 15);
}

TEST_F (NumberBoxControllerEditTest, NumberTypedWhileAPresetArrivesReplacesTheReportedValue)
{
    edit (*channel.numberBox, "9");
    // Byte 3 would show as channel 4. Its arrival ends the open edit, the typed 9 is valid and
    // wins, and it is written back as byte 8 over the preset's own.
    applyDefaultWith (channelByte, 3);
    pump();

    EXPECT_FALSE (channel.numberBox->isBeingEdited());
    EXPECT_EQ (channel.numberBox->getValue(), 9.0);
    EXPECT_EQ (storedByte (channelByte), 8);
}
