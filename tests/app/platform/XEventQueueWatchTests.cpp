// A click that a round trip on the program's connection read into Xlib's queue, outside JUCE's
// own reading of the connection: nothing else comes from the server afterwards, so only the
// watch can hand it on.

#include "platform/XEventQueueWatch.h"

#include "DisplayTest.h"
#include "ProgramDisplay.h"

#include <X11/Xlib.h>

#include <gtest/gtest.h>

namespace
{
    struct ButtonWindow final : juce::DocumentWindow
    {
        ButtonWindow() : juce::DocumentWindow ("Button", juce::Colours::black, 0, true)
        {
            button.onClick = [this] { ++clicks; };
            button.setSize (200, 100);
            setContentNonOwned (&button, true);
            setUsingNativeTitleBar (true);
            setTopLeftPosition (100, 100);
            setVisible (true);
        }

        ~ButtonWindow() override   { clearContentComponent(); }

        juce::TextButton button { "Press" };
        int clicks = 0;
    };

    // A press and a release of the left button at the window's centre, sent by another client.
    void clickFromOutside (juce::Component& window)
    {
        auto* other = XOpenDisplay (nullptr);
        ASSERT_NE (other, nullptr);

        const auto centre = window.getScreenBounds().getCentre();

        for (const int type : { ButtonPress, ButtonRelease })
        {
            XEvent event {};
            event.xbutton.type = type;
            event.xbutton.window = (Window) window.getPeer()->getNativeHandle();
            event.xbutton.root = DefaultRootWindow (other);
            event.xbutton.x = window.getWidth() / 2;
            event.xbutton.y = window.getHeight() / 2;
            event.xbutton.x_root = centre.x;
            event.xbutton.y_root = centre.y;
            event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
            event.xbutton.button = Button1;
            event.xbutton.same_screen = True;
            XSendEvent (other, event.xbutton.window, False, NoEventMask, &event);
        }

        XSync (other, False);   // delivered to the program before this returns
        XCloseDisplay (other);
    }
}

class XEventQueueWatchTest : public DisplayTest {};

TEST_F (XEventQueueWatchTest, AClickReadByAnotherRoundTripReachesItsWindow)
{
    XEventQueueWatch watch;
    ButtonWindow window;
    ASSERT_TRUE (pumpUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
    runPostedMessages();

    clickFromOutside (window);
    ProgramDisplay::sync();   // the click now waits in Xlib's queue

    EXPECT_TRUE (pumpUntil ([&] { return window.clicks > 0; }));
    EXPECT_EQ (window.clicks, 1);
}
