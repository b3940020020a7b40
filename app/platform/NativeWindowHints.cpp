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
    const bool onDesktop = window.isOnDesktop();

    if (onDesktop)
        window.removeFromDesktop();

    window.setUsingNativeTitleBar (nativeTitleBar);
    window.setResizable (false, false);

    if (onDesktop)
        window.addToDesktop();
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

void NativeWindowHints::prepareFixedWindow (juce::Component& window, juce::Component* owner)
{
    setIdentity (window);

    const NativeWindow native (window);

    if (! native.isValid())
        return;

    auto* x11 = juce::X11Symbols::getInstance();
    const auto bounds = juce::Desktop::getInstance().getDisplays().logicalToPhysical (window.getPeer()->getBounds());

    juce::XWindowSystemUtilities::ScopedXLock lock;

    // JUCE writes WM_NORMAL_HINTS whole from two places, the position and size from its bounds
    // and the fixed size from its constraints, so the property holds one or the other and a
    // window manager that places windows itself may map the window where and as large as it
    // likes. One property with both, the position being the window's own (static gravity), and
    // the window put there: JUCE moves it by a frame size it may or may not know yet.

    if (auto* hints = x11->xAllocSizeHints())
    {
        hints->flags = USPosition | USSize | PPosition | PSize | PMinSize | PMaxSize | PWinGravity;
        hints->x = bounds.getX();
        hints->y = bounds.getY();
        hints->width = hints->min_width = hints->max_width = bounds.getWidth();
        hints->height = hints->min_height = hints->max_height = bounds.getHeight();
        hints->win_gravity = StaticGravity;
        x11->xSetWMNormalHints (native.display, native.window, hints);
        x11->xFree (hints);
    }

    x11->xMoveResizeWindow (native.display, native.window, bounds.getX(), bounds.getY(),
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
