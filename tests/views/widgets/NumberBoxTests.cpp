/*
 * Checks the number box without opening an editor: which values it accepts, what it tells its
 * listeners, how it turns a number into text and what it paints. The fixture supplies a box
 * holding 42 within 0 to 127 and a listener that logs the values it hears. Painting is checked by
 * rendering into an image and comparing pixels, both for the box and for the look its editor uses.
 */
#include "widgets/NumberBox.h"
#include "Pixels.h"
#include "RecordingListeners.h"

#include <gtest/gtest.h>

#include <cmath>

class NumberBoxTest : public WatchedNumberBox, public ::testing::Test {};

TEST_F (NumberBoxTest, AcceptsValuesWithinInclusiveLimitsAndTellsListenersEveryTime)
{
    // Both limits are tried, then 5 twice, because setting the value already held is reported
    // again.
    for (double v : { 0.0, 127.0, 5.0, 5.0 })
        box.setValue (v, true);

    EXPECT_EQ (box.getValue(), 5.0);
    EXPECT_EQ (box.getText(), "5");
    EXPECT_EQ (listener.heard, (std::vector<double> { 0, 127, 5, 5 }));

    box.setValue (9, false);
    EXPECT_EQ (box.getValue(), 9.0);
    // The count is still 4, so passing false changed the number without a report.
    EXPECT_EQ (listener.heard.size(), 4u);
}

TEST_F (NumberBoxTest, RefusesValuesOutsideTheLimitsSilentlyAndShowsTheOldValueAgain)
{
    for (double v : { 128.0, -1.0, 1000.0 })
    {
        // The stray text makes the refusal visible: the box must write "42" back, not merely leave
        // its number alone.
        box.setText ("junk", juce::dontSendNotification);
        box.setValue (v, true);

        EXPECT_EQ (box.getValue(), 42.0) << v;
        EXPECT_EQ (box.getText(), "42") << v;
    }

    EXPECT_TRUE (listener.heard.empty());
}

TEST_F (NumberBoxTest, NeverHoldsANegativeZero)
{
    // Minus zero passes the lower limit because it compares equal to 0, so the box has to drop the
    // sign itself.
    box.setValue (-0.0, true);

    EXPECT_EQ (box.getValue(), 0.0);
    EXPECT_FALSE (std::signbit (box.getValue()));
    EXPECT_EQ (box.getText(), "0");
    EXPECT_EQ (listener.heard.size(), 1u);
}

TEST_F (NumberBoxTest, ShowsWholeNumbersWithoutADecimalPoint)
{
    // With the fixture's minimum of 0 the box would refuse -5 and go on showing 12.
    box.setMinimum (-20);

    for (auto [v, text] : { std::pair<double, const char*> { 12, "12" }, { -5, "-5" }, { 100, "100" } })
    {
        box.setValue (v, false);
        EXPECT_EQ (box.getText(), juce::String (text));
    }
}

// Typed numbers are whole; a fraction set by the program still shows as juce::String writes it.
TEST_F (NumberBoxTest, ShowsAFractionAsAStringOfTheNumber)
{
    box.setMinimum (-20);

    for (double v : { 2.5, -12.25, 0.125 })
    {
        box.setValue (v, false);
        EXPECT_EQ (box.getText(), juce::String (v));
    }
}

TEST_F (NumberBoxTest, ListenersAreAddedOnceAndNullIsIgnored)
{
    RecordingNumberBoxListener second;
    // The fixture has already added this listener. Were it stored twice, the single change to 7
    // would be logged twice.
    box.addListener (&listener);
    box.addListener (nullptr);
    box.addListener (&second);

    box.setValue (7, true);

    EXPECT_EQ (listener.heard, (std::vector<double> { 7 }));
    EXPECT_EQ (second.heard, (std::vector<double> { 7 }));
}

TEST_F (NumberBoxTest, PaintsItsValueOnWhiteInItsTextColour)
{
    // Red and green must not show up in the picture: the box ignores its background and outline
    // colours and takes just the text colour.
    box.setColour (juce::Label::backgroundColourId, juce::Colours::red);
    box.setColour (juce::Label::textColourId, juce::Colours::black);
    box.setColour (juce::Label::outlineColourId, juce::Colours::green);
    box.setText ("999", juce::dontSendNotification);   // the label's own text is not what is drawn
    box.setSize (100, 18);

    const auto image = Pixels::render (box);

    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::white);
    EXPECT_EQ (image.getPixelAt (99, 17), juce::Colours::white);
    EXPECT_TRUE (Pixels::contains (image, juce::Colours::black, image.getBounds(), 60));

    const int left = Pixels::leftmostColumnNot (image, juce::Colours::white, image.getBounds());
    // Text starts at x 5, and the small range leaves room for the blank margin in front of the
    // first glyph.
    EXPECT_GE (left, 5);
    EXPECT_LE (left, 7);

    // Repeats the expected drawing with the default font, so a change of font, inset or
    // justification in the box's painting shows up as a pixel difference.
    const auto reference = Pixels::draw (100, 18, [] (juce::Graphics& g)
    {
        g.fillAll (juce::Colours::white);
        g.setColour (juce::Colours::black);
        g.drawText ("42", 5, 0, 100, 18, juce::Justification::left, false);
    });
    EXPECT_TRUE (Pixels::same (image, reference));
}

TEST_F (NumberBoxTest, EditorLookIsWhiteWhateverTheEditorsColoursWithoutOutline)
{
    NumberBox::LookAndFeel look;
    juce::TextEditor editor;
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::red);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::green);

    // The look's methods are called directly with an editor that has clashing colours, so no
    // window or focus is needed.
    const auto background = Pixels::draw (30, 10, [&] (juce::Graphics& g) { look.fillTextEditorBackground (g, 30, 10, editor); });
    const auto outline = Pixels::draw (30, 10, [&] (juce::Graphics& g) { look.drawTextEditorOutline (g, 30, 10, editor); });

    for (auto p : { juce::Point<int> (0, 0), juce::Point<int> (15, 5), juce::Point<int> (29, 9) })
        EXPECT_EQ (background.getPixelAt (p.x, p.y), juce::Colours::white) << p.toString();

    // Nothing but zero alpha means that the outline method drew no pixel at all.
    EXPECT_EQ (Pixels::maxAlpha (outline, outline.getBounds()), 0);
}
