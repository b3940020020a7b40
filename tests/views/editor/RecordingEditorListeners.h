#pragma once

#include "editor/ViewSelector.h"

#include <vector>

// Records each page number a selector reports.
struct RecordingViewListener final : public ViewSelector::Listener
{
    void viewSelected (int viewId) override { heard.push_back (viewId); }
    std::vector<int> heard;
};

// Records the name of each button clicked, as the editor window tells the main buttons apart.
struct RecordingButtonNames final : public juce::Button::Listener
{
    void buttonClicked (juce::Button* b) override { heard.add (b->getName()); }
    juce::StringArray heard;
};
