#pragma once

#include "Control.h"

#include <juce_events/juce_events.h>

#include <ostream>
#include <vector>

struct Announcement
{
    juce::String name;
    int value;

    bool operator== (const Announcement& other) const { return name == other.name && value == other.value; }
    friend std::ostream& operator<< (std::ostream& os, const Announcement& a) { return os << a.name << "=" << a.value; }
};

using Announcements = std::vector<Announcement>;

// Remembers every parameter it is told of, in order, and whether it was always told on the
// message thread (listeners update widgets).
struct RecordingControlListener final : Control::Listener
{
    void parameterChanged (juce::String parameterName, int value) override
    {
        heard.push_back ({ parameterName, value });
        onMessageThread = onMessageThread && juce::MessageManager::existsAndIsCurrentThread();
    }

    Announcements heard;
    bool onMessageThread = true;
};
