/*
 * Draws widgets, or calls single drawing methods of a look, into images and checks chosen pixels
 * for colour and alpha. Small fixtures hold a button or a label that uses a look and let go of it
 * in their destructors, so each test creates the look first and the fixture after it. The text
 * editor and pop-up menu tests call the look directly, with no menu open. Where a colour has to be
 * ignored, the test sets a loud one, which would show in the pixels if the look used it.
 */
#include "looks/CustomLook.h"
#include "looks/MidiToDinButtonLook.h"
#include "Pixels.h"

#include <gtest/gtest.h>

using Pixels::accent;

namespace
{
    // A text button drawn by the given look, rendered in one mouse state after another.
    struct LookedButton
    {
        // The button keeps a pointer to the look without owning it, so the look must outlive this
        // object.
        LookedButton (juce::LookAndFeel& look, int width, int height)
        {
            button.setLookAndFeel (&look);
            button.setSize (width, height);
        }

        ~LookedButton() { button.setLookAndFeel (nullptr); }

        // The state stays set after the call, so a later call starts from it and replaces it.
        juce::Image renderIn (juce::Button::ButtonState state)
        {
            button.setState (state);
            return Pixels::render (button);
        }

        juce::TextButton button;
    };
}

//==============================================================================
TEST (CustomLook, ButtonPlateFollowsTheMouseAndIgnoresTheButtonsColour)
{
    CustomLook look;
    LookedButton plain (look, 40, 20);   // no text: only the plate and the frame are drawn
    plain.button.setColour (juce::TextButton::buttonColourId, juce::Colours::red);
    plain.button.setColour (juce::TextButton::buttonOnColourId, juce::Colours::red);

    const struct { juce::Button::ButtonState state; juce::Colour plate; const char* what; } cases[] = {
        { juce::Button::buttonNormal, juce::Colour (0xfff5f5f5), "at rest: white smoke" },
        { juce::Button::buttonOver,   juce::Colour (0xffffffff), "under the mouse: white" },
        { juce::Button::buttonDown,   juce::Colour (0xffd3d3d3), "pressed (mouse over it too): light grey" },
    };

    for (const auto& c : cases)
    {
        const auto image = plain.renderIn (c.state);
        SCOPED_TRACE (c.what);

        // The centre and a point near the corner must match, so the plate is one flat colour
        // without a gradient.
        EXPECT_TRUE (Pixels::near (image.getPixelAt (20, 10), c.plate));
        EXPECT_TRUE (Pixels::near (image.getPixelAt (3, 3), c.plate));

        // The frame is a 1-pixel black line on the edge: half of it covers the outer pixels.
        for (auto edge : { juce::Point<int> (20, 0), juce::Point<int> (20, 19), juce::Point<int> (0, 10), juce::Point<int> (39, 10) })
        {
            // Half black over the plate halves each channel: at rest 245 becomes about 122, and
            // 110 to 134 is accepted.
            const auto pixel = image.getPixelAt (edge.x, edge.y);
            EXPECT_NEAR (pixel.getRed(),   c.plate.getRed() / 2, 12) << edge.toString();
            EXPECT_NEAR (pixel.getGreen(), c.plate.getGreen() / 2, 12) << edge.toString();
            EXPECT_NEAR (pixel.getBlue(),  c.plate.getBlue() / 2, 12) << edge.toString();
        }

        // Rounded corners leave the very corner mostly uncovered.
        EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 128);
    }
}

TEST (CustomLook, TextEditorsDrawNeitherBackgroundNorOutline)
{
    CustomLook look;
    juce::TextEditor editor;
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::red);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::green);
    editor.setSize (60, 20);

    // Only these two methods are called, so no text or caret can add pixels, and a single red or
    // green one would raise the alpha above 0.
    const auto image = Pixels::draw (60, 20, [&] (juce::Graphics& g)
    {
        look.fillTextEditorBackground (g, 60, 20, editor);
        look.drawTextEditorOutline (g, 60, 20, editor);
    });

    EXPECT_EQ (Pixels::maxAlpha (image, image.getBounds()), 0);
}

TEST (CustomLook, PopupMenuBackgroundIsTheAccentColour)
{
    CustomLook look;
    const auto image = Pixels::draw (50, 40, [&] (juce::Graphics& g) { look.drawPopupMenuBackground (g, 50, 40); });

    // Two opposite corners and the centre stand for the whole area: a border or a rounded corner
    // would change the outer two.
    for (auto p : { juce::Point<int> (0, 0), juce::Point<int> (25, 20), juce::Point<int> (49, 39) })
        EXPECT_EQ (image.getPixelAt (p.x, p.y), accent) << p.toString();
}

//==============================================================================
namespace
{
    // The defaults describe a plain, active item, so a test sets only the field that it is about.
    struct MenuItem
    {
        bool separator = false, active = true, highlighted = false, ticked = false, subMenu = false;
        juce::String shortcut;
        const juce::Colour* colour = nullptr;
    };

    // An item drawn the way a pop-up menu does: over the menu's background, in the item's own
    // coordinates.
    juce::Image drawItem (CustomLook& look, const MenuItem& item, const juce::String& text = "Item")
    {
        return Pixels::draw (120, 22, [&] (juce::Graphics& g)
        {
            look.drawPopupMenuBackground (g, 120, 22);
            // The null argument is the icon. The last one is the item's own text colour, null for
            // an item that has none.
            look.drawPopupMenuItem (g, { 0, 0, 120, 22 }, item.separator, item.active, item.highlighted,
                                    item.ticked, item.subMenu, text, item.shortcut, nullptr, item.colour);
        });
    }
}

TEST (CustomLook, PopupMenuItemIsWhiteTextOnAccentStartingAtTheLeft)
{
    CustomLook look;
    const auto image = drawItem (look, {});

    // This point lies to the right of the short text, so it shows the bare background.
    EXPECT_EQ (image.getPixelAt (110, 11), accent);
    // Smoothed strokes may nowhere reach full white, so the search accepts colours within 30 of
    // it.
    EXPECT_TRUE (Pixels::contains (image, juce::Colours::white, image.getBounds(), 30));
    // Text that starts within the first three columns leaves no room for a tick at its left.
    EXPECT_LE (Pixels::leftmostColumnNot (image, accent, image.getBounds()), 2);
}

TEST (CustomLook, HighlightedPopupMenuItemIsAWhiteBandWithAccentText)
{
    CustomLook look;
    MenuItem item;
    item.highlighted = true;
    const auto image = drawItem (look, item);

    EXPECT_EQ (image.getPixelAt (110, 11), juce::Colours::white);
    // The band has to reach the very corner, so no strip of the menu's accent background stays
    // visible around it.
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::white);
    EXPECT_TRUE (Pixels::contains (image, accent, image.getBounds(), 40));
    EXPECT_LE (Pixels::leftmostColumnNot (image, juce::Colours::white, image.getBounds()), 2);
}

TEST (CustomLook, PopupMenuItemsShowNoTickArrowShortcutOrColourOfTheirOwn)
{
    CustomLook look;
    const juce::Colour red (juce::Colours::red);

    // Both states are needed because highlighting swaps the colours, and an extra could be drawn
    // in one state only.
    for (bool highlighted : { false, true })
    {
        MenuItem plain;
        plain.highlighted = highlighted;
        const auto reference = drawItem (look, plain);

        // Each variant differs from the plain item in one field, so a failed comparison comes from
        // that field alone. Even the separator has to draw its text like an ordinary item.
        MenuItem ticked = plain;       ticked.ticked = true;
        MenuItem subMenu = plain;      subMenu.subMenu = true;
        MenuItem shortcut = plain;     shortcut.shortcut = "Ctrl+S";
        MenuItem inactive = plain;     inactive.active = false;
        MenuItem separator = plain;    separator.separator = true;
        // The item holds only a pointer, so the colour is declared outside the loop and outlives
        // each variant.
        MenuItem coloured = plain;     coloured.colour = &red;

        for (const auto& variant : { ticked, subMenu, shortcut, inactive, separator, coloured })
            EXPECT_TRUE (Pixels::same (drawItem (look, variant), reference)) << "highlighted " << highlighted;
    }
}

//==============================================================================
namespace
{
    // A menu bar needs a model to have an item. Its menu can stay empty, as these tests draw the
    // bar but never open it.
    struct OneMenu final : public juce::MenuBarModel
    {
        juce::StringArray getMenuBarNames() override      { return { "HHHH" }; }
        juce::PopupMenu getMenuForIndex (int, const juce::String&) override { return {}; }
        void menuItemSelected (int, int) override {}
    };
}

TEST (CustomLook, DisabledMenuBarItemIsWhiteWithHalfAlphaText)
{
    CustomLook look;
    OneMenu model;
    juce::MenuBarComponent bar (&model);
    bar.setLookAndFeel (&look);
    // With black text on white, the grey value shows directly how opaque the text is.
    bar.setColour (juce::PopupMenu::textColourId, juce::Colours::black);
    bar.setBounds (0, 0, 200, 24);
    bar.setEnabled (false);

    const auto image = Pixels::render (bar);
    bar.setLookAndFeel (nullptr);

    EXPECT_EQ (image.getPixelAt (1, 1), juce::Colours::white);

    // Black at half alpha over white: no pixel of the text is darker than mid grey.
    int darkest = 255;
    // The single item starts at the left end of the bar, so the first 60 columns are enough. Grey
    // pixels have equal channels, so red stands for all three.
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 24; ++y)
            darkest = juce::jmin (darkest, (int) image.getPixelAt (x, y).getRed());

    // Half alpha gives about 127. Opaque text would fall below the lower limit, and a bar without
    // text would stay at 255, above the upper one.
    EXPECT_GE (darkest, 120);
    EXPECT_LE (darkest, 160);
}

TEST (CustomLook, OpenOrHoveredMenuBarItemUsesTheHighlightColours)
{
    CustomLook look;
    OneMenu model;
    juce::MenuBarComponent bar (&model);
    // Each role gets a colour of its own, so a pixel tells which of the three the look picked.
    bar.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colours::green);
    bar.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::yellow);
    bar.setColour (juce::PopupMenu::textColourId, juce::Colours::red);
    bar.setSize (60, 24);   // the bar's font follows its height

    const auto drawn = [&] (bool mouseOver, bool open)
    {
        // The bar is passed only as the source of colours and font. mouseOver is given twice, once
        // for the item and once for the bar as a whole.
        return Pixels::draw (60, 24, [&] (juce::Graphics& g) { look.drawMenuBarItem (g, 60, 24, 0, "HHHH", mouseOver, open, mouseOver, bar); });
    };

    // Either condition alone has to be enough: the mouse over a closed menu, or an open menu
    // without the mouse.
    for (auto image : { drawn (true, false), drawn (false, true) })
    {
        EXPECT_EQ (image.getPixelAt (1, 1), juce::Colours::green);
        EXPECT_TRUE (Pixels::contains (image, juce::Colours::yellow, image.getBounds(), 30));
    }

    const auto idle = drawn (false, false);
    // An idle item paints no background of its own, so the image stays transparent beside the
    // text.
    EXPECT_EQ (idle.getPixelAt (1, 1).getAlpha(), 0);
    EXPECT_TRUE (Pixels::contains (idle, juce::Colours::red, idle.getBounds(), 30));
}

//==============================================================================
TEST (CustomLook, ComboBoxIsWhiteWithASmallArrowBelowItsMiddleRow)
{
    CustomLook look;
    juce::ComboBox box;
    box.setLookAndFeel (&look);
    box.setColour (juce::ComboBox::arrowColourId, accent);

    // An odd and an even height check the rounding: 21 gives the middle row 10, and 18 gives row
    // 9.
    for (int height : { 21, 18 })
    {
        box.setSize (100, height);
        const auto image = Pixels::render (box);
        const int m = height / 2, w = 100;
        SCOPED_TRACE (height);

        EXPECT_EQ (image.getPixelAt (50, m), juce::Colours::white);
        EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 255);   // rounded corner

        // The top edge lies on row m, from x w - 15 to w - 5; nothing above it.
        EXPECT_EQ (image.getPixelAt (w - 10, m), accent);
        EXPECT_EQ (image.getPixelAt (w - 13, m), accent);
        EXPECT_EQ (image.getPixelAt (w - 7, m), accent);
        EXPECT_EQ (image.getPixelAt (w - 10, m - 1), juce::Colours::white);
        // With w = 100 the edge covers columns 85 to 94, so 84 and 95 are the first white ones on
        // either side.
        EXPECT_EQ (image.getPixelAt (w - 16, m), juce::Colours::white);
        EXPECT_EQ (image.getPixelAt (w - 5, m), juce::Colours::white);

        // The tip is 4 rows down, 10 pixels left of the right edge: the last row it touches is
        // m + 3, partly covered on both sides of x w - 10.
        for (int x : { w - 11, w - 10 })
        {
            // The arrow is 10 wide and 4 high, so in its last row each half narrows from 1.25
            // pixels to nothing and covers about 60 percent of its pixel. The red value must
            // therefore lie clearly between accent and white.
            const auto tip = image.getPixelAt (x, m + 3);
            EXPECT_LT (tip.getRed(), 230) << x;
            EXPECT_GT (tip.getRed(), accent.getRed() + 20) << x;
        }

        // White below the tip and beside it shows that the shape ends after four rows and narrows
        // on the way, as a rectangle would not.
        EXPECT_EQ (image.getPixelAt (w - 10, m + 4), juce::Colours::white);
        EXPECT_EQ (image.getPixelAt (w - 13, m + 3), juce::Colours::white);
    }

    box.setLookAndFeel (nullptr);
}

//==============================================================================
namespace
{
    struct LookedLabel
    {
        // The background is transparent and text and outline have different colours, so each can
        // be checked by itself. The look is only borrowed and must outlive the label.
        explicit LookedLabel (juce::LookAndFeel& look, const juce::String& text = "HHH")
        {
            label.setLookAndFeel (&look);
            label.setText (text, juce::dontSendNotification);
            label.setFont (juce::Font (20.0f));
            label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
            label.setColour (juce::Label::textColourId, juce::Colours::black);
            label.setColour (juce::Label::outlineColourId, juce::Colours::red);
            label.setSize (100, 30);
        }

        ~LookedLabel() { label.setLookAndFeel (nullptr); }

        juce::Label label;
    };
}

TEST (CustomLook, DisabledLabelDrawsTextAndFrameAtHalfAlpha)
{
    CustomLook look;
    LookedLabel looked (look);
    // Leaving out one pixel on each side of the 100 by 30 label drops the red frame, so only the
    // text counts in the alpha checks.
    const auto inside = juce::Rectangle<int> (1, 1, 98, 28);

    auto image = Pixels::render (looked.label);
    EXPECT_EQ (image.getPixelAt (0, 15), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (50, 29), juce::Colours::red);
    // The enabled label sets the baseline: some text pixel is fully opaque, so the 128 found after
    // disabling comes from the halved alpha and not from thin strokes.
    EXPECT_EQ (Pixels::maxAlpha (image, inside), 255);

    looked.label.setEnabled (false);
    image = Pixels::render (looked.label);
    EXPECT_TRUE (Pixels::near (image.getPixelAt (0, 15), juce::Colours::red.withAlpha (0.5f)));
    EXPECT_NEAR (Pixels::maxAlpha (image, inside), 128, 2);
}

TEST (CustomLook, LabelFillsItsBackgroundColour)
{
    CustomLook look;
    // With an empty text no glyph can cover the pixel in the middle.
    LookedLabel looked (look, {});
    looked.label.setColour (juce::Label::backgroundColourId, juce::Colours::blue);

    const auto image = Pixels::render (looked.label);
    EXPECT_EQ (image.getPixelAt (50, 15), juce::Colours::blue);
}

TEST (CustomLook, LabelTextStartsAtTheLeftWhateverTheJustification)
{
    CustomLook look;
    LookedLabel looked (look, "Hi");
    looked.label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    // The order is top, left, bottom, right, so this asks for 30 pixels at the left. The text
    // still has to start by column 3, which means that the border is ignored along with the
    // justification.
    looked.label.setBorderSize ({ 0, 30, 0, 0 });

    for (auto justification : { juce::Justification::centred, juce::Justification::right })
    {
        looked.label.setJustificationType (justification);
        const auto image = Pixels::render (looked.label);
        const int left = Pixels::leftmostColumnNot (image, juce::Colours::transparentBlack, image.getBounds());

        EXPECT_GE (left, 0);
        EXPECT_LE (left, 3);
    }
}

TEST (CustomLook, LabelTooNarrowForItsTextEndsInAnEllipsis)
{
    CustomLook look;
    const juce::String text ("A much longer text than fits");
    LookedLabel looked (look, text);
    looked.label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    looked.label.setSize (80, 30);

    // Draws the same text straight into the label's full area, with the font and colour that the
    // label uses, as a reference with or without the ellipsis.
    const auto textDrawn = [&] (bool ellipsis)
    {
        return Pixels::draw (80, 30, [&] (juce::Graphics& g)
        {
            g.setFont (juce::Font (20.0f));
            g.setColour (juce::Colours::black);
            g.drawText (text, 0, 0, 80, 30, juce::Justification::centredLeft, ellipsis);
        });
    };

    const auto image = Pixels::render (looked.label);
    EXPECT_TRUE (Pixels::same (image, textDrawn (true)));
    // The second comparison shows that the ellipsis makes a difference at this width; without it
    // the first could pass for text that simply fits.
    EXPECT_FALSE (Pixels::same (image, textDrawn (false)));
}

//==============================================================================
namespace
{
    // An ON/OFF switch of the size the widget gives it.
    struct Switch : public LookedButton
    {
        Switch (juce::LookAndFeel& look, bool on)
            : LookedButton (look, 20, 12)
        {
            // Text and toggle state are set together, and without a notification, as only the
            // drawing is tested.
            button.setButtonText (on ? "ON" : "OFF");
            button.setToggleState (on, juce::dontSendNotification);
        }
    };
}

TEST (MidiToDinButtonLook, SwitchedOnIsAWhitePlateWithAccentText)
{
    MidiToDinButtonLook look;
    Switch on (look, true);
    const auto image = on.renderIn (juce::Button::buttonNormal);

    EXPECT_EQ (image.getPixelAt (18, 6), juce::Colours::white);
    // The middle of the top edge is plain white, so the plate has no frame in another colour.
    EXPECT_EQ (image.getPixelAt (10, 0), juce::Colours::white);
    EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 255);   // rounded corner
    EXPECT_TRUE (Pixels::contains (image, accent, image.getBounds(), 40));
    // Rows 0, 1, 10 and 11 are left out because the rounded corners there aren't white either and
    // would be found before the text.
    EXPECT_LE (Pixels::leftmostColumnNot (image, juce::Colours::white, { 0, 2, 20, 8 }), 2);
}

TEST (MidiToDinButtonLook, SwitchedOffIsWhiteTextInAWhiteFrame)
{
    MidiToDinButtonLook look;
    Switch off (look, false);
    const auto image = off.renderIn (juce::Button::buttonNormal);

    // The two opposite corners are fully white, so this frame is square, unlike the rounded plate
    // of the switched-on state.
    for (auto edge : { juce::Point<int> (0, 0), juce::Point<int> (0, 6), juce::Point<int> (19, 6), juce::Point<int> (10, 11), juce::Point<int> (19, 11) })
        EXPECT_EQ (image.getPixelAt (edge.x, edge.y), juce::Colours::white) << edge.toString();

    // Just inside the frame nothing is painted, so whatever lies behind the switch stays visible.
    EXPECT_EQ (image.getPixelAt (18, 1).getAlpha(), 0);
    // This area leaves out the frame, so the white found in it must belong to the text.
    EXPECT_TRUE (Pixels::contains (image, juce::Colours::white, { 1, 1, 16, 10 }, 40));
    EXPECT_FALSE (Pixels::contains (image, accent, image.getBounds(), 60));
}

TEST (MidiToDinButtonLook, MouseChangesNothing)
{
    MidiToDinButtonLook look;

    // On and off are drawn differently, so each is compared with its own picture at rest.
    for (bool state : { false, true })
    {
        Switch s (look, state);
        const auto reference = s.renderIn (juce::Button::buttonNormal);
        EXPECT_TRUE (Pixels::same (s.renderIn (juce::Button::buttonOver), reference)) << state;
        EXPECT_TRUE (Pixels::same (s.renderIn (juce::Button::buttonDown), reference)) << state;
    }
}
