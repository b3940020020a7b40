#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <functional>

// Fixture for tests of windows and boxes on a display: the message loop is pumped until the event
// awaited has happened, mouse clicks arrive through the window's peer as the windowing system
// delivers them, and modal boxes a test left open are dismissed before the next one.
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

    // The first component under root, root included, of the type and name asked for.
    template <typename ComponentType = juce::Component>
    static ComponentType* find (juce::Component& root, const juce::String& name)
    {
        if (auto* c = dynamic_cast<ComponentType*> (&root); c != nullptr && root.getName() == name)
            return c;

        for (auto* child : root.getChildren())
            if (auto* found = find<ComponentType> (*child, name))
                return found;

        return nullptr;
    }

    // The left button pressed and, unless pressOnly, released at the centre of target. Nothing of
    // the window is used after the release: it may delete the window.
    static void click (juce::Component& target, bool pressOnly = false)
    {
        auto* window = target.getTopLevelComponent();
        auto* peer = window->getPeer();
        ASSERT_NE (peer, nullptr);

        const auto pos = window->getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
        auto send = [peer, pos] (juce::ModifierKeys mods)
        {
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, pos, mods,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis());
        };

        send (juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        if (! pressOnly)
            send (juce::ModifierKeys());
    }

protected:
    void TearDown() override
    {
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        pump();
    }
};
