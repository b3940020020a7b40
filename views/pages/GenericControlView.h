#pragma once

#include "bindings/DoubleParameterControllerComboBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A 300 x 200 panel that edits one knob, pad or switch: a title, a "Mode" list and one group of
// widgets per mode, of which only the selected mode's group is visible. A subclass builds the
// list and the widgets in createControls and owns them; this class lays them out and switches
// the groups as the list changes. The list reports later, through the message loop.
class GenericControlView : public juce::Component,
                           public juce::ComboBox::Listener
{
public:
    // One mode's widgets stacked in rows of 200 x 18, 5 pixels apart. It does not own them.
    class GenericControlViewControlGroup : public juce::Component
    {
    public:
        explicit GenericControlViewControlGroup (const juce::Array<juce::Component*>& widgets);
        ~GenericControlViewControlGroup() override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GenericControlViewControlGroup)
    };

    explicit GenericControlView (const juce::String& title);
    ~GenericControlView() override;

    // Builds the "Mode" list and the widgets: setModeSelector once, first, then addControlGroup
    // once per mode in the order of the mode values from 0.
    virtual void createControls() = 0;

    // Shows the group of the list's selected item (id - 1); an id with no group hides them all.
    // The list takes its selection before it has items, so until it is given a value it shows
    // no text and reports no item (id 0).
    void comboBoxChanged (juce::ComboBox* list) override;

    // Adopts the list without owning it, listens to it and places it below the title.
    void setModeSelector (DoubleParameterControllerComboBox* selector);
    // Adds the next item to the "Mode" list and a hidden group holding the widgets as rows.
    void addControlGroup (const juce::String& name, const juce::Array<juce::Component*>& widgets);
    // Makes the group with this index visible and every other one invisible.
    void showGroup (int index);

private:
    std::unique_ptr<juce::Label> titleLabel;
    DoubleParameterControllerComboBox* modeSelector = nullptr;
    juce::OwnedArray<GenericControlViewControlGroup> controlGroups;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GenericControlView)
};
