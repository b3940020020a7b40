#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <initializer_list>

// The mouse as the windowing system delivers it: events through the peer of the target's window.
namespace PeerMouse
{
    // The X server's own pointer goes to the screen's corner, away from the windows the tests
    // open: crossing into one, it would be reported with no button down and undo a press
    // delivered through the peer, or take the mouse away from where a test moved it.
    inline void parkPointer()
    {
        juce::Desktop::setMousePosition ({ 0, 0 });
    }

    // Events one after the other at a point of target's own. Nothing of the window is used after
    // the last: it may delete the window.
    inline void send (juce::Component& target, juce::Point<int> point, std::initializer_list<juce::ModifierKeys> events)
    {
        auto* window = target.getTopLevelComponent();
        auto* peer = window->getPeer();
        ASSERT_NE (peer, nullptr);

        const auto pos = window->getLocalPoint (&target, point).toFloat();

        for (auto mods : events)
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, pos, mods,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis());
    }

    // The left button pressed and, unless pressOnly, released.
    inline void click (juce::Component& target, juce::Point<int> point, bool pressOnly = false)
    {
        const juce::ModifierKeys press (juce::ModifierKeys::leftButtonModifier);

        if (pressOnly)
            send (target, point, { press });
        else
            send (target, point, { press, juce::ModifierKeys() });
    }

    // The mouse moved there with no button held.
    inline void move (juce::Component& target, juce::Point<int> point)
    {
        send (target, point, { juce::ModifierKeys() });
    }
}
