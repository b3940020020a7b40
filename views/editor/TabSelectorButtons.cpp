#include "editor/TabSelectorButtons.h"

namespace
{
    struct Tab
    {
        int viewId;
        const char* name;
        int normal, over, down;
    };

    // In page order, which is also the order of the row from the left.
    constexpr Tab tabs[] = {
        { 0, "Main View Selector Button",       46, 48, 47 },
        { 1, "Knob Selector Button",            43, 45, 44 },
        { 2, "Switches Selector Button",        58, 60, 59 },
        { 3, "Drum Pad Selector Button",        37, 39, 38 },
        { 4, "Roll Mode Selector Button",       52, 54, 53 },
        { 5, "Transport Selector Button",       61, 63, 62 },
        { 6, "Keybed Selector Button",          40, 42, 41 },
        { 7, "Pitch/Mod Wheel Selector Button", 49, 51, 50 },
        { 8, "Sustain Selector Button",         55, 57, 56 },
    };
}

TabSelectorButtons::TabSelectorButtons()
{
    juce::Array<juce::Component*> row;

    for (const auto& tab : tabs)
    {
        auto* button = createButton (tab.name, { tab.normal, tab.over, tab.down });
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
    setSize (x, 40);
}

TabSelectorButtons::~TabSelectorButtons() = default;
