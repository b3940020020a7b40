// JUCE's own X11 layer (its display connection) and the event loop's hook for a connection's
// callback.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "platform/XEventQueueWatch.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

XEventQueueWatch::XEventQueueWatch()
{
    startTimer (intervalMs);
}

XEventQueueWatch::~XEventQueueWatch()
{
    stopTimer();
}

void XEventQueueWatch::timerCallback()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;

    if (display == nullptr)
        return;

    auto* x11 = juce::X11Symbols::getInstance();
    int queued = 0;

    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        // Only what Xlib holds already: no reading from the server, no round trip.
        queued = x11->xEventsQueued (display, QueuedAlready);
    }

    // JUCE's reading of the connection handles every event queued, then returns.
    if (queued > 0)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (x11->xConnectionNumber (display));
}
