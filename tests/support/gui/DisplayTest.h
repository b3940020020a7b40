#pragma once

#include "MessageLoop.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

// Fixture for tests of windows and boxes on a display: mouse clicks arrive through the window's
// peer as the windowing system delivers them (the real pointer kept out of the way), and modal
// boxes a test left open are dismissed before the next one.
class DisplayTest : public ::testing::Test
{
public:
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
        clickAt (target, target.getLocalBounds().getCentre(), pressOnly);
    }

    // The same at a point of target's own.
    static void clickAt (juce::Component& target, juce::Point<int> point, bool pressOnly = false)
    {
        auto* window = target.getTopLevelComponent();
        auto* peer = window->getPeer();
        ASSERT_NE (peer, nullptr);

        const auto pos = window->getLocalPoint (&target, point).toFloat();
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

    // A window's style as the windowing system was asked for it: a title bar only, no buttons,
    // no resizing.
    static void expectTitleBarOnly (juce::ResizableWindow& window)
    {
        EXPECT_TRUE (window.isUsingNativeTitleBar());
        EXPECT_FALSE (window.isResizable());
        EXPECT_FALSE (window.isAlwaysOnTop());
        EXPECT_FALSE (window.isCurrentlyModal());

        auto* peer = window.getPeer();
        ASSERT_NE (peer, nullptr);
        const int flags = peer->getStyleFlags();
        EXPECT_TRUE ((flags & juce::ComponentPeer::windowHasTitleBar) != 0);
        for (auto absent : { juce::ComponentPeer::windowIsResizable, juce::ComponentPeer::windowHasCloseButton,
                             juce::ComponentPeer::windowHasMinimiseButton, juce::ComponentPeer::windowHasMaximiseButton })
            EXPECT_EQ (flags & absent, 0) << absent;
    }

    static void expectCentredOnScreen (juce::Component& window)
    {
        const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
        EXPECT_LE (std::abs (window.getScreenBounds().getCentreX() - screen.getCentreX()), 1);
        EXPECT_LE (std::abs (window.getScreenBounds().getCentreY() - screen.getCentreY()), 1);
    }

protected:
    // The X server's own pointer is parked in the screen's corner, away from the windows the tests
    // open centred: crossing into one, it would be reported with no button down and undo a
    // press delivered through the peer.
    void SetUp() override
    {
        juce::Desktop::setMousePosition ({ 0, 0 });
    }

    void TearDown() override
    {
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        runPostedMessages();
    }
};
