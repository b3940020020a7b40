/*
 * Answers questions about the X server's window tree through Xlib, one query at a time, so each
 * result is a snapshot that may be out of date by the next call. If the display could not be
 * opened, the methods return 0, an empty list or false.
 */
#include "WindowStack.h"

#include <X11/Xlib.h>

WindowStack::WindowStack()
    : display (XOpenDisplay (nullptr))
{
}

WindowStack::~WindowStack()
{
    if (display != nullptr)
        XCloseDisplay (static_cast<Display*> (display));
}

std::uintptr_t WindowStack::topLevelOf (std::uintptr_t window)
{
    auto* x = static_cast<Display*> (display);
    if (x == nullptr || window == 0)
        return 0;

    auto current = (Window) window;

    for (;;)
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;

        if (XQueryTree (x, current, &root, &parent, &children, &count) == 0)
            return 0;

        // Only the parent is wanted, but Xlib allocates the child list on each query.
        if (children != nullptr)
            XFree (children);

        // The parent is 0 only for the root window, which is then returned itself.
        if (parent == root || parent == 0)
            return (std::uintptr_t) current;

        current = parent;
    }
}

std::vector<std::uintptr_t> WindowStack::shownFromTheFront()
{
    std::vector<std::uintptr_t> shown;
    auto* x = static_cast<Display*> (display);
    if (x == nullptr)
        return shown;

    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;

    // The server lists the children bottom first.
    if (XQueryTree (x, DefaultRootWindow (x), &root, &parent, &children, &count) == 0)
        return shown;

    // Counts down without wrapping the unsigned index: a count of 3 visits 2, 1, 0, and 0 visits
    // nothing.
    for (unsigned int i = count; i-- > 0;)
    {
        XWindowAttributes attributes;

        if (isShown ((std::uintptr_t) children[i]) && XGetWindowAttributes (x, children[i], &attributes) != 0
             && ! attributes.override_redirect)
            shown.push_back ((std::uintptr_t) children[i]);
    }

    if (children != nullptr)
        XFree (children);

    return shown;
}

bool WindowStack::isShown (std::uintptr_t window)
{
    auto* x = static_cast<Display*> (display);
    XWindowAttributes attributes;

    // IsViewable also requires mapped ancestors; InputOutput leaves out input-only windows.
    return x != nullptr && XGetWindowAttributes (x, (Window) window, &attributes) != 0
            && attributes.map_state == IsViewable && attributes.c_class == InputOutput;
}
