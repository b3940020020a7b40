#pragma once

#include "ComponentSearch.h"
#include "MessageLoop.h"
#include "PeerMouse.h"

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
        return ComponentSearch::named<ComponentType> (root, name);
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
        PeerMouse::click (target, point, pressOnly);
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
    void SetUp() override
    {
        PeerMouse::parkPointer();
    }

    void TearDown() override
    {
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();

        // After a quit the loop handles nothing more: waiting for it would only reach the cap.
        if (! juce::MessageManager::getInstance()->hasStopMessageBeenSent())
            runPostedMessages();
    }
};
