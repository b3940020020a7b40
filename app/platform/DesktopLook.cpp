/*
 * Gives JUCE's light look an accent colour and alert boxes that widen to fit their longest line.
 * createAlertWindow adds the buttons and then has the box fit itself; a later change of look makes
 * JUCE lay the box out anew, so the fitting is repeated. Painting builds the text again for the
 * width the box has by then and leaves the drawing to the look.
 */
#include "platform/DesktopLook.h"

#include "looks/AccentColour.h"

namespace
{
    // JUCE's alert box layout: the gap at its edges.
    constexpr int edgeGap = 10;
}

DesktopLook::DesktopLook()
{
    auto scheme = getLightColourScheme();
    scheme.setUIColour (ColourScheme::windowBackground, juce::Colours::white);
    scheme.setUIColour (ColourScheme::highlightedFill, accentColour);
    setColourScheme (scheme);
}

// The results are 0 for a single button, 1 and 0 for two, and 1, 2 and 0 for three, so the last
// button gives 0 in each case. Any other count leaves the box without buttons.
juce::AlertWindow* DesktopLook::createAlertWindow (const juce::String& title, const juce::String& message,
                                                   const juce::String& button1, const juce::String& button2,
                                                   const juce::String& button3, juce::MessageBoxIconType iconType,
                                                   int numButtons, juce::Component* associatedComponent)
{
    // The buttons and their keys as JUCE gives them.
    auto* box = new DesktopAlertWindow (title, message, iconType, associatedComponent);

    if (numButtons == 1)
    {
        box->addButton (button1, 0, juce::KeyPress (juce::KeyPress::escapeKey), juce::KeyPress (juce::KeyPress::returnKey));
    }
    else
    {
        const juce::KeyPress shortCut1 ((int) juce::CharacterFunctions::toLowerCase (button1[0]), 0, 0);
        juce::KeyPress shortCut2 ((int) juce::CharacterFunctions::toLowerCase (button2[0]), 0, 0);

        // With "Cancel" and "Continue" both shortcuts would be c; the first button keeps it and
        // the second gets an empty key.
        if (shortCut1 == shortCut2)
            shortCut2 = juce::KeyPress();

        if (numButtons == 2)
        {
            box->addButton (button1, 1, juce::KeyPress (juce::KeyPress::returnKey), shortCut1);
            box->addButton (button2, 0, juce::KeyPress (juce::KeyPress::escapeKey), shortCut2);
        }
        else if (numButtons == 3)
        {
            box->addButton (button1, 1, shortCut1);
            box->addButton (button2, 2, shortCut2);
            box->addButton (button3, 0, juce::KeyPress (juce::KeyPress::escapeKey));
        }
    }

    // After the buttons, because they are children that must move along when the box widens.
    box->fitMessageLines();
    return box;
}

//==============================================================================
DesktopAlertWindow::DesktopAlertWindow (const juce::String& title, const juce::String& messageToShow,
                                        juce::MessageBoxIconType iconType, juce::Component* boxFor)
    : juce::AlertWindow (title, messageToShow, iconType, boxFor), message (messageToShow)
{
}

void DesktopAlertWindow::lookAndFeelChanged()
{
    juce::AlertWindow::lookAndFeelChanged();   // lays the box out again, JUCE's way
    fitMessageLines();
}

// Widens the box about its centre and never narrows it. If the widest line measures 500.3 and
// there is no icon, 501 + 1 + 40 gives 542; a box 400 wide then grows by 142, its left edge moving
// 71 to the left and its children 71 to the right within it. The limit is 70 percent of the
// parent's width, beyond which lines wrap.
void DesktopAlertWindow::fitMessageLines()
{
    auto& look = getLookAndFeel();
    auto widest = look.getAlertWindowTitleFont().getStringWidthFloat (getName());
    juce::StringArray lines;
    lines.addLines (message);

    for (const auto& line : lines)
        widest = juce::jmax (widest, look.getAlertWindowMessageFont().getStringWidthFloat (line));

    const auto iconSpace = getAlertType() == juce::MessageBoxIconType::NoIcon ? 0 : 80;
    // Where no parent width is known, the box's own width sets the limit, so it stays as it is.
    const auto parentWidth = getParentWidth() > 0 ? getParentWidth() : getWidth();
    const auto wanted = juce::jmin (juce::roundToInt (std::ceil (widest)) + 1 + iconSpace + edgeGap * 4,
                                    (int) ((float) parentWidth * 0.7f));
    const auto growth = wanted - getWidth();

    if (growth <= 0)
        return;

    for (auto* child : getChildren())
        child->setTopLeftPosition (child->getX() + growth / 2, child->getY());

    setBounds (getX() - growth / 2, getY(), wanted, getHeight());
}

juce::Rectangle<int> DesktopAlertWindow::getTextArea() const
{
    return { edgeGap, edgeGap, getWidth() - edgeGap * 2, getHeight() - edgeGap };
}

// Title and message in one text, with an empty line between them, wrapped to the present width of
// the box.
juce::TextLayout DesktopAlertWindow::layOutText() const
{
    auto& look = getLookAndFeel();
    juce::AttributedString shown;
    shown.append (getName(), look.getAlertWindowTitleFont());

    if (message.isNotEmpty())
        shown.append ("\n\n" + message, look.getAlertWindowMessageFont());

    shown.setColour (findColour (textColourId));
    shown.setJustification (getAlertType() == juce::MessageBoxIconType::NoIcon ? juce::Justification::centredTop
                                                                              : juce::Justification::topLeft);
    // The same space for the icon as in fitMessageLines; if the two differed, a line measured to
    // fit could wrap.
    const auto iconSpace = getAlertType() == juce::MessageBoxIconType::NoIcon ? 0 : 80;

    juce::TextLayout layout;
    layout.createLayout (shown, (float) (getTextArea().getWidth() - iconSpace));
    return layout;
}

void DesktopAlertWindow::paint (juce::Graphics& g)
{
    auto layout = layOutText();
    getLookAndFeel().drawAlertBox (g, *this, getTextArea(), layout);
}
