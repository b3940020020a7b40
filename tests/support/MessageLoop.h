#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

// Waiting for events on the message thread, never for a length of time: each call returns as soon
// as its event has happened, and gives up only after a generous cap.

// Runs the message loop until the condition holds; false if it still did not after capMs.
inline bool pumpUntil (std::function<bool()> condition, int capMs = 20000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) capMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    return true;
}

// Runs the message loop until every message posted before the call has been handled, and those
// that they post in turn, three deep (a menu's pick posts its result, whose handling posts the
// list's report). The loop takes messages in the order they were posted, so a marker posted now
// comes after all of them.
inline bool runPostedMessages (int capMs = 20000)
{
    for (int depth = 0; depth < 3; ++depth)
    {
        auto handled = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([handled] { *handled = true; });

        if (! pumpUntil ([handled] { return *handled; }, capMs))
            return false;
    }

    return true;
}
