#include "widgets/NumberBox.h"

#include <cmath>

namespace
{
    // The value as juce::String (double) writes it, without its costly stream for the whole
    // numbers that a box holds: a preset sets hundreds of boxes at once.
    juce::String textOf (double value)
    {
        if (value == std::floor (value) && std::abs (value) < 1.0e15)
            return juce::String ((juce::int64) value);

        return juce::String (value);
    }
}

void NumberBox::LookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor&)
{
    g.setColour (juce::Colours::white);
    g.fillRect (0, 0, width, height);
}

void NumberBox::LookAndFeel::drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) {}

//==============================================================================
NumberBox::NumberBox()
{
    setEditable (true, false, false);
}

NumberBox::~NumberBox()
{
    // The label deletes an open editor only after our look is gone; the editor must not outlive
    // its look.
    if (auto* textEditor = getCurrentTextEditor())
        textEditor->setLookAndFeel (nullptr);
}

void NumberBox::setMinimum (double newMinimum)  { minimum = newMinimum; }
void NumberBox::setMaximum (double newMaximum)  { maximum = newMaximum; }
double NumberBox::getValue() const              { return value; }

void NumberBox::setValue (double newValue, bool notify)
{
    if (newValue < minimum || newValue > maximum)
    {
        setText (textOf (value), juce::dontSendNotification);
        return;
    }

    // -0 would be shown as "-0".
    if (newValue == 0.0)
        newValue = 0.0;

    // Setting the text ends an open edit first, which may set the value again (with the typed
    // number); the listeners then read whatever the box holds in the end.
    value = newValue;
    setText (textOf (newValue), juce::dontSendNotification);

    if (notify)
        listeners.call ([this] (Listener& l) { l.numberBoxValueChanged (this); });
}

void NumberBox::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void NumberBox::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::white);
    g.fillRect (0, 0, getWidth(), getHeight());
    g.setColour (findColour (juce::Label::textColourId, false));
    g.drawText (textOf (value), 5, 0, getWidth(), getHeight(), juce::Justification::left, false);
}

void NumberBox::editorShown (juce::TextEditor* textEditor)
{
    textEditor->setInputRestrictions (-1, "0123456789-+");
    textEditor->setMultiLine (false, true);
    textEditor->setScrollbarsShown (false);
    textEditor->setCaretVisible (true);
    textEditor->moveCaretToTop (true);
    if (! lookAndFeel)
        lookAndFeel.emplace();

    textEditor->setLookAndFeel (&*lookAndFeel);
    textEditor->setText (textOf (value), true);

    juce::Label::editorShown (textEditor);
}

void NumberBox::editorAboutToBeHidden (juce::TextEditor* textEditor)
{
    juce::Label::editorAboutToBeHidden (textEditor);

    // An edit that leaves the field empty keeps the value.
    if (getText().isEmpty())
    {
        setText (textOf (value), juce::dontSendNotification);
        return;
    }

    setValue (textEditor->getText().getDoubleValue(), true);
}
