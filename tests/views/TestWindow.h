#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A window on the display that holds the keyboard focus, with the user's mouse clicks and key
// presses delivered through its peer as the windowing system would deliver them.
class TestWindow : public juce::Component
{
public:
    TestWindow()
    {
        setWantsKeyboardFocus (true);
        setBounds (20, 20, 300, 60);
        addToDesktop (0);
        setVisible (true);
        pump();
        grabKeyboardFocus();
        pump();
    }

    ~TestWindow() override { removeFromDesktop(); }

    static void pump (int ms = 40) { juce::MessageManager::getInstance()->runDispatchLoopUntil (ms); }

    // A press and a release of the left button at the centre of target.
    void click (juce::Component& target)
    {
        auto* peer = getPeer();
        const auto pos = getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
        for (auto mods : { juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), juce::ModifierKeys() })
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, pos, mods,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis());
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
