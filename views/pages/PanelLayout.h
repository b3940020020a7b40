#pragma once

#include "bindings/SingleParameterControllerComboBox.h"

#include <initializer_list>
#include <memory>

// What the panels of the settings pages share: their white titles, their columns of widgets and
// the channel lists of the wheels.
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

    // A wheel's channel list, "1" to "16" and then "Omni" (byte 16), labelled "MIDI Channel" and
    // bound to the wheel's own channel parameter.
    static std::unique_ptr<SingleParameterControllerComboBox> createWheelChannelSelector (const ZUEditorEngine::Ptr& engine,
                                                                                         const juce::String& parameterName);
};
