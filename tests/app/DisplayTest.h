#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <functional>

// Fixture for tests of windows and boxes on a display: the message loop is pumped until the event
// awaited has happened, and whatever a test left open is closed before the next one.
class DisplayTest : public ::testing::Test
{
public:
    // Runs the message loop until done() holds, for at most a generous cap; true when it held.
    static bool pumpUntil (const std::function<bool()>& done, int capMs = 10000)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) capMs;
        while (! done())
        {
            if (juce::Time::getMillisecondCounter() > deadline)
                return false;
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
        }
        return true;
    }

    static void pump (int ms = 40) { juce::MessageManager::getInstance()->runDispatchLoopUntil (ms); }

protected:
    void TearDown() override
    {
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        pump();
    }
};
