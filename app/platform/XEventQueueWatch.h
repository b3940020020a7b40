#pragma once

#include <juce_events/juce_events.h>

// JUCE reads the X server's events only when its connection to the server becomes readable. A
// round trip made elsewhere on the message thread (a timer asking where the keyboard focus is, a
// paint) also reads the events that arrived before its reply, into Xlib's queue, where they wait
// unseen until the server sends something more: a click or a window manager's close request then
// does nothing until the user moves the mouse. The watch looks at that queue at a short interval
// and hands what it finds to JUCE's own reading.
// Made, used and deleted on the message thread; does nothing where JUCE has no display.
class XEventQueueWatch : private juce::Timer
{
public:
    XEventQueueWatch();
    ~XEventQueueWatch() override;

    // How often the queue is looked at: no longer than a click may wait.
    static constexpr int intervalMs = 20;

private:
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE (XEventQueueWatch)
};
