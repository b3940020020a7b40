/*
 * Checks the labelled widgets that pair a name with a number box, a combo box or an ON/OFF switch:
 * their layout and colours, how a set value appears, and what reaches a listener. Timing differs
 * between them, and the tests depend on it. A number box reports during the call, a combo box
 * reports its selection once the message loop runs, and the switch reports clicks but not values
 * set from code. Tests that expect a delayed report, or the absence of one, therefore pump
 * messages before looking at the log.
 */
#include "widgets/ComboBoxWithLabel.h"
#include "widgets/ControlToMidiTextButton.h"
#include "looks/CustomLook.h"
#include "MessageLoop.h"
#include "widgets/NumberBoxWithLabel.h"
#include "Pixels.h"
#include "RecordingListeners.h"

#include <gtest/gtest.h>

using Pixels::accent;

namespace
{
    // Delivers what is waiting in the message queue and fails the test if that does not succeed.
    // Combo box tests also call it before they end, because creating the widget or setting a value
    // can leave a report pending.
    void pumpMessages()
    {
        EXPECT_TRUE (runPostedMessages());
    }

    // Shared by the tests of all the widgets. A failure is reported at a line in this helper, so
    // look at the expected text to find out which widget it came from.
    void expectNameLabel (const juce::Label& label, const juce::String& text, float height, juce::Rectangle<int> bounds)
    {
        EXPECT_EQ (label.getName(), text);
        EXPECT_EQ (label.getText(), text);
        EXPECT_EQ (label.getFont(), juce::Font (height));
        EXPECT_EQ (label.getJustificationType(), juce::Justification::centredLeft);
        EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colours::white);
        EXPECT_EQ (label.getBounds(), bounds);
    }
}

TEST (UIParameterInterface, CreatesAWhiteNameLabelThatTheCallerOwns)
{
    // The setter does nothing and is there so that the interface can be instantiated; the label
    // maker is what is being tested.
    struct Widget final : public UIParameterInterface { void setValue (int) override {} } widget;

    const auto label = widget.createLabel ("Split Point");

    expectNameLabel (*label, "Split Point", 16.0f, { 0, 0, 100, 16 });
    // The new label has no parent, so whoever asked for it must keep it alive and add it to a
    // component.
    EXPECT_EQ (label->getParentComponent(), nullptr);
}

//==============================================================================
TEST (NumberBoxWithLabel, IsLaidOutAndColouredWithTheNameOnBothHalves)
{
    NumberBoxWithLabel widget (5, 20, "Gate", nullptr);

    expectNameLabel (*widget.label, "Gate", 16.0f, { 0, 0, 100, 16 });

    auto& box = *widget.numberBox;
    EXPECT_EQ (box.getName(), "Gate");
    // The box begins at x 100, where the 100 pixel wide label ends.
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (100, 0, 100, 18));
    EXPECT_EQ (box.findColour (juce::Label::backgroundColourId), juce::Colours::white);
    EXPECT_EQ (box.findColour (juce::Label::textColourId), accent);
    EXPECT_EQ (box.findColour (juce::Label::backgroundWhenEditingColourId), accent);
    EXPECT_EQ (box.findColour (juce::Label::textWhenEditingColourId), accent);
    EXPECT_TRUE (box.isEditableOnSingleClick());
    EXPECT_FALSE (box.isEditableOnDoubleClick());
    // Leaving the box must keep what was typed, so loss of focus may not discard it.
    EXPECT_FALSE (box.doesLossOfFocusDiscardChanges());

    ASSERT_EQ (widget.getNumChildComponents(), 2);
    // The box is the first child and the label the second; the switch widget further down has them
    // the other way round.
    EXPECT_EQ (widget.getChildComponent (0), &box);
    EXPECT_EQ (widget.getChildComponent (1), widget.label.get());
    EXPECT_TRUE (box.isVisible());
    EXPECT_TRUE (widget.label->isVisible());
    EXPECT_EQ (widget.getBounds(), juce::Rectangle<int>());   // its owner sizes it
}

TEST (NumberBoxWithLabel, StartsAtItsMinimumAndReportsEveryValueWithinItsLimits)
{
    // Declared before the widget, so it is destroyed after it and the widget never holds a dead
    // listener.
    RecordingNumberBoxListener listener;
    NumberBoxWithLabel widget (5, 20, "Gate", &listener);

    EXPECT_EQ (widget.numberBox->getValue(), 5.0);
    EXPECT_EQ (widget.numberBox->getText(), "5");
    EXPECT_TRUE (listener.heard.empty());

    // From 5 to 20 inclusive, 21 and 4 are refused in silence. The second 7 is reported although
    // the box already holds it, and the limit 20 is accepted, which leaves 7, 7, 20 in the log.
    for (int v : { 7, 21, 4, 7, 20 })
        widget.setValue (v);

    EXPECT_EQ (widget.numberBox->getValue(), 20.0);
    EXPECT_EQ (listener.heard, (std::vector<double> { 7, 7, 20 }));
}

TEST (NumberBoxWithLabel, NegativeLimitsWork)
{
    NumberBoxWithLabel widget (-12, 12, "Transpose", nullptr);
    EXPECT_EQ (widget.numberBox->getText(), "-12");
    // One below the minimum is refused, so the box stays at the -12 it started with.
    widget.setValue (-13);
    EXPECT_EQ (widget.numberBox->getValue(), -12.0);
}

//==============================================================================
TEST (ComboBoxWithLabel, IsAPickOnlyListOfItemsWithIdsFromOne)
{
    ComboBoxWithLabel widget ({ "Red", "Green", "Blue" }, "Colour", nullptr);

    expectNameLabel (*widget.label, "Colour", 16.0f, { 0, 0, 100, 16 });

    auto& list = *widget.comboBox;
    EXPECT_EQ (list.getName(), "Colour");
    EXPECT_EQ (list.getBounds(), juce::Rectangle<int> (100, 0, 100, 18));
    EXPECT_FALSE (list.isTextEditable());
    EXPECT_EQ (list.getJustificationType(), juce::Justification::centredLeft);
    EXPECT_EQ (list.getTextWhenNothingSelected(), juce::String());
    EXPECT_EQ (list.getTextWhenNoChoicesAvailable(), juce::String());
    EXPECT_TRUE (list.getWantsKeyboardFocus());
    EXPECT_EQ (list.findColour (juce::ComboBox::textColourId), accent);
    EXPECT_EQ (list.findColour (juce::ComboBox::arrowColourId), accent);

    ASSERT_EQ (list.getNumItems(), 3);
    // Ids begin at 1 because JUCE uses 0 for "nothing selected".
    EXPECT_EQ (list.getItemId (0), 1);
    EXPECT_EQ (list.getItemId (2), 3);
    EXPECT_EQ (list.getItemText (2), "Blue");

    ASSERT_EQ (widget.getNumChildComponents(), 2);
    EXPECT_EQ (widget.getChildComponent (0), &list);
    EXPECT_EQ (widget.getChildComponent (1), widget.label.get());
    EXPECT_TRUE (list.isVisible());
    EXPECT_TRUE (widget.label->isVisible());

    // The first item is selected from the start, without a call to set a value.
    EXPECT_EQ (list.getSelectedId(), 1);
    EXPECT_EQ (list.getText(), "Red");
    pumpMessages();
}

TEST (ComboBoxWithLabel, ShowsItemValuePlusOneOrNothing)
{
    ComboBoxWithLabel widget ({ "Red", "Green", "Blue" }, "Colour", nullptr);

    // Value 2 selects id 3, "Blue". Values 3 and -1 match no item and clear the selection to id 0
    // with no text; the last case shows that a valid value works again afterwards.
    const struct { int value; int id; const char* text; } cases[] = {
        { 0, 1, "Red" }, { 2, 3, "Blue" }, { 3, 0, "" }, { -1, 0, "" }, { 1, 2, "Green" }
    };

    for (const auto& c : cases)
    {
        widget.setValue (c.value);
        EXPECT_EQ (widget.comboBox->getSelectedId(), c.id) << c.value;
        EXPECT_EQ (widget.comboBox->getText(), juce::String (c.text)) << c.value;
    }

    pumpMessages();
}

TEST (ComboBoxWithLabel, ReportsItsFirstSelectionOnceTheLoopRuns)
{
    RecordingComboBoxListener listener;
    ComboBoxWithLabel widget ({ "Red", "Green", "Blue" }, "Colour", &listener);

    // The constructor has already selected the first item, but its listener hears of it when the
    // loop runs. The second pump proves that the report is not repeated.
    EXPECT_TRUE (listener.heard.empty());
    pumpMessages();
    EXPECT_EQ (listener.heard, (std::vector<int> { 1 }));

    pumpMessages();
    EXPECT_EQ (listener.heard.size(), 1u);
}

TEST (ComboBoxWithLabel, FirstReportCarriesTheSelectionMadeBeforeTheLoopRuns)
{
    RecordingComboBoxListener listener, laterListener;
    ComboBoxWithLabel widget ({ "Red", "Green", "Blue" }, "Colour", &listener);
    // Added after the first item was selected, yet it hears the first report too, since nothing
    // has been delivered so far. The initial selection and the change to id 3 merge into one
    // report that carries the latest id.
    widget.comboBox->addListener (&laterListener);
    widget.setValue (2);

    pumpMessages();

    EXPECT_EQ (listener.heard, (std::vector<int> { 3 }));
    EXPECT_EQ (laterListener.heard, (std::vector<int> { 3 }));
}

TEST (ComboBoxWithLabel, ReportsOnlyAChangeOfSelection)
{
    RecordingComboBoxListener listener;
    ComboBoxWithLabel widget ({ "Red", "Green", "Blue" }, "Colour", &listener);
    pumpMessages();
    listener.heard.clear();

    // The first item is already selected, so this changes nothing and posts no report, unlike a
    // number box, which reports a repeated value.
    widget.setValue (0);
    pumpMessages();
    EXPECT_TRUE (listener.heard.empty());

    widget.setValue (1);
    EXPECT_TRUE (listener.heard.empty());   // later, not at once
    pumpMessages();
    EXPECT_EQ (listener.heard, (std::vector<int> { 2 }));

    // There is no eighth item, so the selection is cleared. That counts as a change and is
    // reported as id 0.
    widget.setValue (7);
    pumpMessages();
    EXPECT_EQ (listener.heard, (std::vector<int> { 2, 0 }));
}

TEST (ComboBoxWithLabel, WithoutItemsShowsNothingUntilOneIsAddedAndSelected)
{
    ComboBoxWithLabel widget ({}, "Empty", nullptr);
    EXPECT_EQ (widget.comboBox->getSelectedId(), 0);
    EXPECT_EQ (widget.comboBox->getText(), juce::String());

    // Adding an item does not select it; the text stays blank until value 0 picks id 1.
    widget.comboBox->addItem ("Only", 1);
    EXPECT_EQ (widget.comboBox->getText(), juce::String());

    widget.setValue (0);
    EXPECT_EQ (widget.comboBox->getText(), "Only");
    pumpMessages();
}

TEST (ComboBoxWithLabel, UnderCustomLookDrawsItsTextInTheAccentColourAtTheLeft)
{
    // Declared first so that it outlives the page and the widget. The look is set on the page
    // alone, and the widget and its list inherit it through their parent.
    CustomLook look;
    juce::Component page;
    page.setLookAndFeel (&look);
    ComboBoxWithLabel widget ({ "HHHH", "Green" }, "Colour", nullptr);
    page.addAndMakeVisible (widget);
    page.setSize (200, 18);
    widget.setBounds (0, 0, 200, 18);

    const auto image = Pixels::render (widget);
    const auto listArea = juce::Rectangle<int> (100, 0, 100, 18);

    // This point lies in the list's area, to the right of the short text, where plain background
    // should show.
    EXPECT_EQ (image.getPixelAt (100 + 60, 9), juce::Colours::white);
    EXPECT_TRUE (Pixels::contains (image, accent, listArea.withWidth (50), 40));
    // Three rows are cut off at the top and bottom so that anything drawn along those edges is not
    // taken for text. The text itself must begin within 6 pixels of the list's left edge.
    EXPECT_LE (Pixels::leftmostColumnNot (image, juce::Colours::white, listArea.reduced (0, 3)), 100 + 6);

    page.setLookAndFeel (nullptr);
    pumpMessages();
}

//==============================================================================
TEST (ControlToMidiTextButton, IsASmallLabelledOffSwitch)
{
    ControlToMidiTextButton widget ("Knobs Midi To DIN", nullptr);

    EXPECT_EQ (widget.getBounds(), juce::Rectangle<int> (0, 0, 100, 12));
    // The given name goes to the button, while the label shows a fixed, shorter text in a smaller
    // font.
    expectNameLabel (*widget.label, "MIDI to DIN", 12.0f, { 0, 0, 60, 12 });

    auto& button = *widget.button;
    EXPECT_EQ (button.getName(), "Knobs Midi To DIN");
    // The label is 60 wide, so the button follows after a gap of 2 and ends at 82, inside the
    // widget's 100.
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (62, 0, 20, 12));
    EXPECT_EQ (&button.getLookAndFeel(), &widget.look);
    EXPECT_EQ (button.getButtonText(), "OFF");
    EXPECT_FALSE (button.getToggleState());
    // The button does not toggle by itself; the widget flips it when clicked. If both did so, the
    // two flips would cancel out.
    EXPECT_FALSE (button.getClickingTogglesState());

    ASSERT_EQ (widget.getNumChildComponents(), 2);
    EXPECT_EQ (widget.getChildComponent (0), widget.label.get());
    EXPECT_EQ (widget.getChildComponent (1), &button);
    EXPECT_TRUE (button.isVisible());
    EXPECT_TRUE (widget.label->isVisible());
}

TEST (ControlToMidiTextButton, ShowsOnForAnyValueButZeroAndTellsNobody)
{
    RecordingButtonListener extra;
    ControlToMidiTextButton widget ("Pads Midi To DIN", &extra);

    // Any value but 0 counts as on, negative ones included. Starting with 5 and ending with 0
    // covers changes in both directions.
    for (auto [v, text] : { std::pair<int, const char*> { 5, "ON" }, { 0, "OFF" }, { 1, "ON" }, { -3, "ON" }, { 0, "OFF" } })
    {
        widget.setValue (v);
        EXPECT_EQ (widget.button->getButtonText(), juce::String (text)) << v;
        EXPECT_EQ (widget.button->getToggleState(), v != 0) << v;
    }

    // Pumping first gives a delayed click report the chance to arrive, so the empty log covers
    // posted reports as well.
    pumpMessages();
    EXPECT_TRUE (extra.clicks.empty());
}

TEST (ControlToMidiTextButton, AClickFlipsTheSwitchAndReachesTheExtraListenerOnce)
{
    RecordingButtonListener extra;
    ControlToMidiTextButton widget ("Pads Midi To DIN", &extra);

    // A triggered click is posted rather than handled at once, so the switch has to be read after
    // the pump.
    widget.button->triggerClick();
    pumpMessages();
    EXPECT_EQ (widget.button->getButtonText(), "ON");
    EXPECT_TRUE (widget.button->getToggleState());

    widget.button->triggerClick();
    pumpMessages();
    EXPECT_EQ (widget.button->getButtonText(), "OFF");
    EXPECT_FALSE (widget.button->getToggleState());

    // Two clicks must give exactly two entries; a listener registered twice would give four.
    EXPECT_EQ (extra.clicks.size(), 2u);
}
