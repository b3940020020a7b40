// JUCE's own X11 layer (its display connection and Xlib entry points): the hints go out on the
// connection that maps the window, so they reach the server before the map request.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "platform/NativeWindowHints.h"

#include "ZUIconData.h"

namespace
{
    juce::Component* currentOwner = nullptr;

    // The peer's X window and JUCE's display, or nothing when either is missing.
    struct NativeWindow
    {
        ::Display* display = nullptr;
        ::Window window = 0;

        explicit NativeWindow (const juce::Component& component)
        {
            if (auto* peer = component.getPeer())
            {
                display = juce::XWindowSystem::getInstance()->getDisplay();
                window = (::Window) reinterpret_cast<juce::pointer_sized_uint> (peer->getNativeHandle());
            }
        }

        bool isValid() const noexcept   { return display != nullptr && window != 0; }
    };

    // The window manager's frame around a window it manages (_NET_FRAME_EXTENTS), if it says.
    juce::Optional<juce::BorderSize<int>> readFrameExtents (::Display* display, ::Window window)
    {
        const auto atom = juce::XWindowSystemUtilities::Atoms::getIfExists (display, "_NET_FRAME_EXTENTS");

        if (atom == None)
            return {};

        juce::XWindowSystemUtilities::GetXProperty property (display, window, atom, 0, 4, false, XA_CARDINAL);

        if (! property.success || property.actualFormat != 32 || property.numItems != 4)
            return {};

        const auto* extents = reinterpret_cast<const unsigned long*> (property.data);
        return juce::BorderSize<int> ((int) extents[2], (int) extents[0], (int) extents[3], (int) extents[1]);
    }

    // The frame a window manager will put around a new window with a native title bar: the one
    // around another such window of the program, its owner first. A fresh window has none yet.
    juce::BorderSize<int> expectedFrame (const juce::Component& window, const juce::Component* owner)
    {
        if (auto* peer = window.getPeer())
        {
            if ((peer->getStyleFlags() & juce::ComponentPeer::windowHasTitleBar) == 0)
                return {};

            if (const auto known = peer->getFrameSizeIfPresent())
                return *known;
        }

        juce::Array<const juce::Component*> others;
        if (owner != nullptr)
            others.add (owner->getTopLevelComponent());

        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            others.add (juce::Desktop::getInstance().getComponent (i));

        for (auto* other : others)
        {
            auto* peer = other != nullptr && other != &window ? other->getPeer() : nullptr;

            if (peer == nullptr || (peer->getStyleFlags() & juce::ComponentPeer::windowHasTitleBar) == 0)
                continue;

            const NativeWindow native (*other);

            if (native.isValid())
                if (const auto frame = readFrameExtents (native.display, native.window))
                    return *frame;
        }

        return {};
    }

    void setClass (const NativeWindow& native)
    {
        auto* x11 = juce::X11Symbols::getInstance();

        if (auto* hint = x11->xAllocClassHint())
        {
            hint->res_name = const_cast<char*> (NativeWindowHints::windowClass);
            hint->res_class = const_cast<char*> (NativeWindowHints::windowClass);
            x11->xSetClassHint (native.display, native.window, hint);
            x11->xFree (hint);
        }
    }
}

void NativeWindowHints::setFixedStyle (juce::ResizableWindow& window, bool nativeTitleBar)
{
    window.removeFromDesktop();
    window.setUsingNativeTitleBar (nativeTitleBar);
    window.setResizable (false, false);
}

void NativeWindowHints::setIdentity (juce::Component& window)
{
    const NativeWindow native (window);

    if (! native.isValid())
        return;

    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        setClass (native);
    }

    // JUCE writes _NET_WM_ICON and the icon pixmaps of WM_HINTS.
    window.getPeer()->setIcon (getIcon());
}

void NativeWindowHints::prepareFixedWindow (juce::TopLevelWindow& window, juce::Component* owner)
{
    // One peer, made with the window's final style, size and place.
    if (! window.isOnDesktop())
        window.addToDesktop();

    setIdentity (window);

    const NativeWindow native (window);

    if (! native.isValid())
        return;

    // First: the first paint writes JUCE's own WM_NORMAL_HINTS, which the ones below replace.
    paintBeforeMapping (window);

    auto* x11 = juce::X11Symbols::getInstance();
    const auto bounds = juce::Desktop::getInstance().getDisplays().logicalToPhysical (window.getPeer()->getBounds());

    juce::XWindowSystemUtilities::ScopedXLock lock;

    // JUCE writes WM_NORMAL_HINTS whole from two places, the position and size from its bounds
    // and the fixed size from its constraints, so the property holds one or the other and a
    // window manager that places windows itself may map the window where and as large as it
    // likes. One property with both. Its gravity stays north-west, as JUCE means it when it
    // moves a window later: the position is the frame's corner, the window's own less the frame
    // where the frame's size is known.
    const auto frame = expectedFrame (window, owner);
    const auto corner = bounds.getPosition() - juce::Point<int> (frame.getLeft(), frame.getTop());

    if (auto* hints = x11->xAllocSizeHints())
    {
        hints->flags = USPosition | USSize | PPosition | PSize | PMinSize | PMaxSize | PWinGravity;
        hints->x = corner.x;
        hints->y = corner.y;
        hints->width = hints->min_width = hints->max_width = bounds.getWidth();
        hints->height = hints->min_height = hints->max_height = bounds.getHeight();
        hints->win_gravity = NorthWestGravity;
        x11->xSetWMNormalHints (native.display, native.window, hints);
        x11->xFree (hints);
    }

    x11->xMoveResizeWindow (native.display, native.window, corner.x, corner.y,
                            (unsigned int) bounds.getWidth(), (unsigned int) bounds.getHeight());

    if (owner != nullptr)
    {
        const NativeWindow ownerWindow (*owner->getTopLevelComponent());

        if (ownerWindow.isValid())
        {
            auto ownerId = (unsigned long) ownerWindow.window;
            x11->xChangeProperty (native.display, native.window, XA_WM_TRANSIENT_FOR, XA_WINDOW, 32,
                                  PropModeReplace, reinterpret_cast<unsigned char*> (&ownerId), 1);
        }
    }

    x11->xFlush (native.display);
}

void NativeWindowHints::paintBeforeMapping (juce::Component& window)
{
    if (auto* peer = window.getPeer())
    {
        peer->repaint ({ 0, 0, 1, 1 });
        peer->performAnyPendingRepaintsNow();
    }
}

NativeWindowHints::ScopedOwner::ScopedOwner (juce::Component& owner)
    : previous (currentOwner)
{
    currentOwner = &owner;
}

NativeWindowHints::ScopedOwner::~ScopedOwner()
{
    currentOwner = previous;
}

juce::Component* NativeWindowHints::ScopedOwner::getCurrent()
{
    return currentOwner;
}

juce::Image NativeWindowHints::getIcon()
{
    return juce::ImageCache::getFromMemory (ZUIconData::morvikzu49editor64_png, ZUIconData::morvikzu49editor64_pngSize);
}
