#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>
#include <memory>

// What the panels of the settings pages share: their white titles, their columns of widgets and
// the channel list of the wheels.
class PanelLayout
{
public:
    // A plain white title whose component name is its text; not yet added to any component.
    static std::unique_ptr<juce::Label> createTitle (const juce::String& title, juce::Rectangle<int> bounds,
                                                     float fontHeight);

    // Places the widgets one under the other at x 0, each 200 wide and rowHeight high with a gap
    // of 5, from y = top, and adds them visibly to parent. Answers the y below the last gap.
    static int stackColumn (juce::Component& parent, std::initializer_list<juce::Component*> widgets,
                            int top, int rowHeight);

    // "1" to "16", then "Omni": a wheel's channel byte 16 is omni.
    static juce::StringArray wheelChannelItems();
};
