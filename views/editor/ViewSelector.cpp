/*
 * Keeps two lists: one owns each button once, the other pairs page numbers with buttons and serves
 * both directions, from click to number and from number to marks. A subclass creates its buttons,
 * registers them and then calls showAndListenToButtons, which connects their clicks to
 * buttonClicked. A click marks nothing by itself; the marks are moved by setSelectedView.
 */
#include "editor/ViewSelector.h"

#include "ResourceTable.h"

ViewSelector::~ViewSelector() = default;

void ViewSelector::buttonClicked (juce::Button* clicked)
{
    // No early exit: a button registered under two page numbers is reported once for each.
    for (const auto& entry : entries)
        if (entry.second == clicked)
            listeners.call ([&entry] (Listener& l) { l.viewSelected (entry.first); });
}

void ViewSelector::setSelectedView (int viewId)
{
    // A notifying change would run buttonClicked and look like the user choosing a page.
    for (const auto& entry : entries)
        entry.second->setToggleState (entry.first == viewId, juce::dontSendNotification);
}

void ViewSelector::addSelectorButton (int viewId, juce::Button* button)
{
    if (! buttons.contains (button))   // owned once, however often registered
        buttons.add (button);

    entries.add ({ viewId, button });
}

void ViewSelector::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);   // a ListenerList keeps no duplicates
}

juce::ImageButton* ViewSelector::createButton (const juce::String& name, Pictures pictures)
{
    auto* button = new juce::ImageButton (name);
    // A fully transparent overlay colour leaves the pictures untinted.
    const juce::Colour none (0x00000000);
    button->setImages (true, true, true,
                       ResourceTable::getImage (pictures.normal), 1.0f, none,
                       ResourceTable::getImage (pictures.over), 1.0f, none,
                       ResourceTable::getImage (pictures.down), 1.0f, none,
                       0.0f);
    return button;
}

void ViewSelector::showAndListenToButtons()
{
    for (auto* button : buttons)
    {
        addAndMakeVisible (button);
        button->addListener (this);
    }
}
