#pragma once

#include "shell/ApplicationInfo.h"

#include <juce_gui_basics/juce_gui_basics.h>

// What a window needs on its X window to behave under a window manager, beyond what JUCE sets:
// the program's icon and WM_CLASS, and for the small fixed-size windows their place, size and
// owner in the hints that window managers read when the window is first mapped.
class NativeWindowHints
{
public:
    // The WM_CLASS of every window (instance and class), named by the desktop entry's
    // StartupWMClass.
    // JUCE names an application's windows so when it creates them.
    static constexpr const char* windowClass = ApplicationInfo::name;

    // Gives a window the native title bar or not, and a fixed size, and takes it off the desktop
    // until prepareFixedWindow. JUCE recreates the peer of a window on the desktop for each of
    // these and brings the new peer to the front, which maps its X window at once, hidden or
    // not: 1x1 in the corner, before the window has its size, place or hints.
    static void setFixedStyle (juce::ResizableWindow& window, bool nativeTitleBar);

    // The logo as the window's icon and the program's WM_CLASS, on the window's current peer.
    // A peer is recreated when the title bar kind or resizability changes: call after that,
    // before the window is first shown. Does nothing without a peer or a display.
    static void setIdentity (juce::Component& window);

    // The identity, and for a window that is not resizable its present bounds as the position
    // and size the window manager must use (the size as both minimum and maximum), transient for
    // owner's window when given.
    // Call once the bounds are final and before the window is made visible: JUCE maps it then,
    // and the window manager places it from what it finds at that moment. Puts a window that
    // is off the desktop back on it first, and paints it before it is shown (paintBeforeMapping).
    static void prepareFixedWindow (juce::TopLevelWindow& window, juce::Component* owner);

    // Paints one pixel of the window, which must be on the desktop and not yet shown. JUCE moves
    // a window to its component's bounds at its peer's first paint; a window manager may frame a
    // newly mapped window at the screen's corner before it places it, and a first paint between
    // the two would send the window back to the corner for good. Painted now, while the bounds
    // are the window's own, the first paint moves nothing. prepareFixedWindow calls it.
    static void paintBeforeMapping (juce::Component& window);

    // The window that a dialog built while this lives belongs to (its editor window); dialogs
    // opened without one are nobody's.
    class ScopedOwner
    {
    public:
        explicit ScopedOwner (juce::Component& owner);
        ~ScopedOwner();

        static juce::Component* getCurrent();

    private:
        juce::Component* previous;

        JUCE_DECLARE_NON_COPYABLE (ScopedOwner)
    };

    // The picture the windows carry as their icon.
    static juce::Image getIcon();
};
