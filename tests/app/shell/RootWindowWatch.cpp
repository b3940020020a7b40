#include "RootWindowWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

RootWindowWatch::RootWindowWatch()
{
    auto* x = XOpenDisplay (nullptr);
    display = x;

    if (x == nullptr)
        return;

    changeStateAtom = XInternAtom (x, "WM_CHANGE_STATE", True);
    XSelectInput (x, DefaultRootWindow (x), SubstructureNotifyMask);
    XSync (x, False);
}

RootWindowWatch::~RootWindowWatch()
{
    if (display != nullptr)
        XCloseDisplay (static_cast<Display*> (display));
}

std::vector<std::uintptr_t> RootWindowWatch::minimiseRequests()
{
    if (auto* x = static_cast<Display*> (display))
    {
        XSync (x, False);

        while (XPending (x) > 0)
        {
            XEvent event;
            XNextEvent (x, &event);

            // JUCE looks the message type up only if it already exists, which on a server where
            // no window manager ever ran it does not: then the request goes out typed None.
            if (event.type == ClientMessage && event.xclient.format == 32
                 && (event.xclient.message_type == changeStateAtom || event.xclient.message_type == None)
                 && event.xclient.data.l[0] == IconicState)
                requests.push_back ((std::uintptr_t) event.xclient.window);
        }
    }

    return requests;
}
