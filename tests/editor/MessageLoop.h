#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

// Waiting on the message loop for events rather than for a time, so that a slow machine only
// makes a test slower.
namespace MessageLoop
{
    // Runs the loop until the condition holds; false if it still does not after a generous cap.
    inline bool runUntil (const std::function<bool()>& condition, int capMs = 20000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) capMs;

        while (! condition())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;

            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        }

        return true;
    }

    // Runs every message posted so far and those they post in turn, rounds deep: the queue
    // keeps its order, so a marker posted now runs after everything before it.
    inline bool drain (int rounds = 3)
    {
        for (int i = 0; i < rounds; ++i)
        {
            auto ran = std::make_shared<bool> (false);
            juce::MessageManager::callAsync ([ran] { *ran = true; });

            if (! runUntil ([ran] { return *ran; }))
                return false;
        }

        return true;
    }
}
