#pragma once

#include "widgets/NumberBox.h"

#include <functional>
#include <vector>

// Records the value the box holds each time it reports.
struct RecordingNumberBoxListener final : public NumberBox::Listener
{
    void numberBoxValueChanged (NumberBox* box) override { heard.push_back (box->getValue()); }
    std::vector<double> heard;
};

// Records the selected id each time the list reports, and lets a test run something then.
struct RecordingComboBoxListener final : public juce::ComboBox::Listener
{
    void comboBoxChanged (juce::ComboBox* box) override
    {
        heard.push_back (box->getSelectedId());

        if (onChange != nullptr)
            onChange();
    }

    std::vector<int> heard;
    std::function<void()> onChange;
};

// A number box from 0 to 127 showing 42, and a listener recording what it reports.
struct WatchedNumberBox
{
    WatchedNumberBox()
    {
        box.setMinimum (0);
        box.setMaximum (127);
        box.setValue (42, false);
        box.addListener (&listener);
    }

    RecordingNumberBoxListener listener;
    NumberBox box;
};

struct RecordingButtonListener final : public juce::Button::Listener
{
    void buttonClicked (juce::Button* b) override { clicks.push_back (b->getToggleState()); }
    std::vector<bool> clicks;   // the toggle state each click found
};
