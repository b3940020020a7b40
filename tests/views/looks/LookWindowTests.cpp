/*
 * Checks by pixel what CustomLook paints for a drop-down's menu and for a label under edit, and
 * checks what a ComboBoxWithLabel reports when its menu is used. ListPage is window and fixture in
 * one: its constructor shows the widget and empties the listener, openMenu finds the pop-up among
 * the desktop's windows, and the tests then render it or press keys in it. The label test needs no
 * fixture and calls the look's drawLabel straight into an image.
 */
#include "widgets/ComboBoxWithLabel.h"
#include "looks/CustomLook.h"
#include "Pixels.h"
#include "RecordingListeners.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

using Pixels::accent;

namespace
{
    // A page under the program's look holding one drop-down list, showing "Green" and already
    // past its first report.
    class ListPage : public TestWindow, public ::testing::Test
    {
    protected:
        ListPage()
        {
            setLookAndFeel (&look);
            addAndMakeVisible (widget);
            widget.setBounds (10, 10, 200, 18);
            widget.setValue (1);
            // The report of the value set above comes through the message loop, so the list is
            // cleared only after the pump; cleared earlier, it would still receive that report.
            pump();
            listener.heard.clear();
        }

        ~ListPage() override
        {
            // A menu left open by a failed test would still be on the desktop for the next one,
            // where menuIsOpen counts windows.
            juce::PopupMenu::dismissAllActiveMenus();
            pump();
            // The base window is destroyed after this class's members, so it must let go of the
            // look while the look still exists.
            setLookAndFeel (nullptr);
        }

        // The list's pop-up menu: the one window on the desktop besides this one.
        juce::Component* openMenu()
        {
            widget.comboBox->showPopup();
            // EXPECT, because ASSERT cannot be used in a function that returns a value; callers
            // check the result for null instead.
            EXPECT_TRUE (pumpUntil ([this] { return menuIsOpen(); }));
            pump();

            auto& desktop = juce::Desktop::getInstance();
            for (int i = 0; i < desktop.getNumComponents(); ++i)
                if (desktop.getComponent (i) != this)
                    return desktop.getComponent (i);

            return nullptr;
        }

        // This window is itself on the desktop and counts as one, so a second one means the menu.
        bool menuIsOpen() const { return juce::Desktop::getInstance().getNumComponents() > 1; }

        // The widget comes last and is therefore destroyed first, while the look and the listener
        // it was given still exist.
        CustomLook look;
        RecordingComboBoxListener listener;
        ComboBoxWithLabel widget { { "Red", "Green", "Blue" }, "Colour", &listener };
    };

    // An item as the look should draw it: its text from the left edge, in the graphics
    // context's own font, white on the accent colour or, highlighted, the reverse.
    juce::Image expectedItem (const juce::String& text, juce::Rectangle<int> area, bool highlighted)
    {
        // Drawn from (0, 0) in an image of the item's size, to match the piece clipped out of the
        // menu's picture.
        return Pixels::draw (area.getWidth(), area.getHeight(), [&] (juce::Graphics& g)
        {
            g.fillAll (highlighted ? juce::Colours::white : accent);
            g.setColour (highlighted ? accent : juce::Colours::white);
            g.drawText (text, 0, 0, area.getWidth(), area.getHeight(), juce::Justification::left, false);
        });
    }
}

// The list ticks and highlights its chosen item when it opens the menu; the look draws the tick
// nowhere.
TEST_F (ListPage, MenuShowsItemsAsWhiteTextOnAccentAndTheChosenOneAsAWhiteBandWithoutATick)
{
    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr);
    ASSERT_EQ (menu->getNumChildComponents(), 3);

    const auto image = Pixels::render (*menu);
    EXPECT_EQ (image.getPixelAt (1, 1), accent);

    for (int i = 0; i < 3; ++i)
    {
        // The bounds are relative to the menu, as is the rendered image, so they serve as the clip
        // area unchanged.
        const auto area = menu->getChildComponent (i)->getBounds();
        const auto text = widget.comboBox->getItemText (i);
        EXPECT_TRUE (Pixels::same (image.getClippedImage (area), expectedItem (text, area, i == 1))) << text;
    }
}

TEST_F (ListPage, PickInTheMenuIsReportedLaterAndClosingWithoutAPickChangesNothing)
{
    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr);
    // Down moves from the ticked "Green" to "Blue", whose id is 3, the number expected below.
    press (juce::KeyPress::downKey, menu);
    // Sent straight to the peer without running the message loop, so the next check sees the
    // moment before the report is delivered.
    menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_TRUE (listener.heard.empty());
    ASSERT_TRUE (pumpUntil ([this] { return ! listener.heard.empty(); }));
    // Gives a second report of the same pick the chance to arrive, which the comparison below
    // would then catch.
    pump();
    EXPECT_FALSE (menuIsOpen());
    EXPECT_EQ (listener.heard, (std::vector<int> { 3 }));

    menu = openMenu();
    ASSERT_NE (menu, nullptr);
    press (juce::KeyPress::escapeKey, menu);

    EXPECT_FALSE (menuIsOpen());
    EXPECT_EQ (widget.comboBox->getSelectedId(), 3);
    EXPECT_EQ (listener.heard, (std::vector<int> { 3 }));
}

//==============================================================================
TEST (LabelUnderCustomLook, WhileBeingEditedDrawsItsFrameButNoTextOfItsOwn)
{
    TestWindow window;
    CustomLook look;
    juce::Label label ({}, "HHHH");
    label.setLookAndFeel (&look);
    label.setFont (juce::Font (16.0f));
    label.setColour (juce::Label::textColourId, juce::Colours::black);
    label.setColour (juce::Label::outlineColourId, juce::Colours::red);
    label.setEditable (true, false, false);
    window.addAndMakeVisible (label);
    label.setBounds (10, 20, 100, 18);

    const auto drawn = [&]
    {
        // Calling drawLabel directly leaves out the label's child components, so the text editor's
        // own text cannot appear in the image.
        return Pixels::draw (100, 18, [&] (juce::Graphics& g) { look.drawLabel (g, label); });
    };
    // The 100 x 18 image without its one-pixel frame, so the red outline does not count as text.
    const auto inside = juce::Rectangle<int> (1, 1, 98, 16);

    auto image = drawn();
    EXPECT_GT (Pixels::maxAlpha (image, inside), 200);

    label.showEditor();
    ASSERT_TRUE (label.isBeingEdited());
    image = drawn();
    EXPECT_EQ (Pixels::maxAlpha (image, inside), 0);
    // One point on the left edge and one on the bottom row show that the frame is still drawn.
    EXPECT_EQ (image.getPixelAt (0, 9), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (50, 17), juce::Colours::red);

    label.hideEditor (true);
    label.setLookAndFeel (nullptr);
}
