#pragma once

#include "NumberBox.h"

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

struct RecordingButtonListener final : public juce::Button::Listener
{
    void buttonClicked (juce::Button* b) override { clicks.push_back (b->getToggleState()); }
    std::vector<bool> clicks;   // the toggle state each click found
};
