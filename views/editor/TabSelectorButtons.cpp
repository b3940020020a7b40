/*
 * Builds the row of page tabs from a fixed table: each button is created and registered under its
 * view number, then placed to the right of the one before, and listening starts once all are in
 * place.
 */
#include "editor/TabSelectorButtons.h"

#include "ResourceNumbers.h"

namespace
{
    struct Tab
    {
        // EditorComponent uses view numbers as indexes into its views, so this table and its list
        // of views must keep the same numbering.
        int viewId;
        const char* name;
        ResourceNumbers::ButtonPictures pictures;
    };

    // In page order, which is also the order of the row from the left.
    constexpr Tab tabs[] = {
        { 0, "Main View Selector Button",       ResourceNumbers::mainTab },
        { 1, "Knob Selector Button",            ResourceNumbers::knobsTab },
        { 2, "Switches Selector Button",        ResourceNumbers::switchesTab },
        { 3, "Drum Pad Selector Button",        ResourceNumbers::drumPadsTab },
        { 4, "Roll Mode Selector Button",       ResourceNumbers::rollModeTab },
        { 5, "Transport Selector Button",       ResourceNumbers::transportTab },
        { 6, "Keybed Selector Button",          ResourceNumbers::keybedTab },
        { 7, "Pitch/Mod Wheel Selector Button", ResourceNumbers::modPitchTab },
        { 8, "Sustain Selector Button",         ResourceNumbers::sustainTab },
    };
}

TabSelectorButtons::TabSelectorButtons()
{
    juce::Array<juce::Component*> row;

    for (const auto& tab : tabs)
    {
        auto* button = createButton (tab.name, tab.pictures);
        addSelectorButton (tab.viewId, button);
        row.add (button);
    }

    int x = 0;

    for (auto* button : row)
    {
        button->setTopLeftPosition (x, 0);
        x += button->getWidth();
    }

    showAndListenToButtons();
    // x is now the sum of the widths: nine tabs 100 wide would give 900. EditorComponent places
    // the row at y 450 and the pages at 490, so a height of 40 just fills the gap.
    setSize (x, 40);
}

TabSelectorButtons::~TabSelectorButtons() = default;
