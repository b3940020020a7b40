/*
 * Overrides JUCE's drawing callbacks to paint flat buttons, text editors, menus, combo boxes and
 * labels. Each call paints from its arguments and the widget's current state, and keeps nothing
 * for the next call. Button plates and pop-up menus use fixed colours, while menu bars, labels and
 * the combo box arrow look theirs up by colour id, so setting a colour id on a component affects
 * the second kind but not the first.
 */
#include "looks/CustomLook.h"

#include "looks/AccentColour.h"

CustomLook::CustomLook()
{
    // JUCE asks the default look for this flag, so it has an effect only while this look is
    // installed as the default.
    setUsingNativeAlertWindows (true);
}

CustomLook::~CustomLook() = default;

// The button's own colour is deliberately ignored: every text button gets the same plate.
void CustomLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                       bool isMouseOverButton, bool isButtonDown)
{
    // Pressed is tested before hovered, because a button held down is normally hovered as well.
    const auto plate = isButtonDown ? juce::Colours::lightgrey
                     : isMouseOverButton ? juce::Colours::white
                                         : juce::Colours::whitesmoke;
    const auto area = juce::Rectangle<float> (0.0f, 0.0f, (float) button.getWidth(), (float) button.getHeight());

    g.setColour (plate);
    g.fillRoundedRectangle (area, 4.0f);
    g.setColour (juce::Colours::black);
    // The stroke is centred on the button's edge, so its outer half is clipped away.
    g.drawRoundedRectangle (area, 4.0f, 1.0f);
}

// Text editors show whatever lies beneath them.
void CustomLook::fillTextEditorBackground (juce::Graphics&, int, int, juce::TextEditor&) {}
// Empty as well, which suppresses the frame the base look would draw.
void CustomLook::drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) {}

void CustomLook::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The ground for the whole menu: an item that is not highlighted paints only its text over it.
    g.setColour (accentColour);
    g.fillRect (0, 0, width, height);
}

// Every item is plain text: no separators, ticks, arrows, shortcuts or icons.
void CustomLook::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                    bool, bool, bool isHighlighted, bool, bool,
                                    const juce::String& text, const juce::String&,
                                    const juce::Drawable*, const juce::Colour*)
{
    auto textColour = juce::Colours::white;

    // Highlighting swaps the two colours. An inactive item is not dimmed, as that flag is ignored.
    if (isHighlighted)
    {
        g.setColour (juce::Colours::white);
        g.fillRect (area);
        textColour = accentColour;
    }

    g.setColour (textColour);
    g.drawText (text, 0, 0, area.getWidth(), area.getHeight(), juce::Justification::left, false);
}

void CustomLook::drawMenuBarItem (juce::Graphics& g, int width, int height, int itemIndex,
                                  const juce::String& itemText, bool isMouseOverItem, bool isMenuOpen,
                                  bool, juce::MenuBarComponent& menuBar)
{
    // Tested first, so a disabled bar does not light up under the mouse.
    if (! menuBar.isEnabled())
    {
        g.fillAll (juce::Colours::white);
        g.setColour (menuBar.findColour (juce::PopupMenu::textColourId).withMultipliedAlpha (0.5f));
    }
    else if (isMenuOpen || isMouseOverItem)
    {
        g.fillAll (menuBar.findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.setColour (menuBar.findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        // No fill here: an idle item leaves the bar's background showing.
        g.setColour (menuBar.findColour (juce::PopupMenu::textColourId));
    }

    g.setFont (getMenuBarFont (menuBar, itemIndex, itemText));
    // One line, squeezed to no less than 70 % of its normal width before it is shortened.
    g.drawFittedText (itemText, 0, 0, width, height, juce::Justification::centred, 1, 0.7f);
}

// The button area and its pressed state are not used: the whole box is drawn alike.
void CustomLook::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                               juce::ComboBox& box)
{
    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 2.0f);

    const auto w = (float) width;
    // Integer halving keeps the arrow on whole pixels. In a 200 x 18 box m is 9 and the corners
    // are (190, 13), (195, 9) and (185, 9), a triangle pointing down.
    const auto m = (float) (height / 2);

    juce::Path arrow;
    arrow.startNewSubPath (w - 10.0f, m + 4.0f);
    arrow.lineTo (w - 5.0f, m);
    arrow.lineTo (w - 15.0f, m);
    arrow.closeSubPath();

    g.setColour (box.findColour (juce::ComboBox::arrowColourId));
    g.fillPath (arrow);
}

// The label's own justification and border are not used: the text always starts at the left edge.
void CustomLook::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // While the label is being edited its text editor shows the text, so drawing it here would
    // double it.
    if (! label.isBeingEdited())
    {
        const auto alpha = label.isEnabled() ? 1.0f : 0.5f;

        g.setFont (getLabelFont (label));
        g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
        g.drawText (label.getText(), 0, 0, label.getWidth(), label.getHeight(),
                    juce::Justification::centredLeft, true);
        // For the frame drawn at the end, dimmed like the text.
        g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (juce::Label::outlineColourId));
    }

    g.drawRect (label.getLocalBounds());
}
