#pragma once

#include "MessageLoop.h"
#include "PeerMouse.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// A window on the display that holds the keyboard focus, with the user's mouse clicks and key
// presses delivered through its peer as the windowing system would deliver them.
class TestWindow : public juce::Component
{
public:
    TestWindow()
    {
        PeerMouse::parkPointer();
        setWantsKeyboardFocus (true);
        setBounds (20, 20, 300, 60);
        addToDesktop (0);
        setVisible (true);
        // The display maps the window in its own time; focus can be had once it has.
        EXPECT_TRUE (pumpUntil ([this] { grabKeyboardFocus(); return hasKeyboardFocus (false); }));
    }

    ~TestWindow() override { removeFromDesktop(); }

    // Until what the last event posted has been handled.
    static void pump() { EXPECT_TRUE (runPostedMessages()); }

    // A press and a release of the left button at the centre of target.
    void click (juce::Component& target)
    {
        clickAt (target, target.getLocalBounds().getCentre());
    }

    // A press and a release of the left button at a point of target.
    void clickAt (juce::Component& target, juce::Point<int> point)
    {
        PeerMouse::click (target, point);
        pump();
    }

    // The mouse moved to a point of target with no button held.
    void moveTo (juce::Component& target, juce::Point<int> point)
    {
        PeerMouse::move (target, point);
        pump();
    }

    void type (const juce::String& text)
    {
        for (auto c : text)
            getPeer()->handleKeyPress (juce::KeyPress ((int) c, {}, c));
        pump();
    }

    // A key press in the given window (a pop-up menu, say), or in this one.
    void press (int keyCode, juce::Component* window = nullptr)
    {
        (window != nullptr ? window : this)->getPeer()->handleKeyPress (juce::KeyPress (keyCode));
        pump();
    }
};
