/*
 * Opens the X display once and closes it again, so that an unset variable, a missing library or an
 * unreachable server becomes a sentence for the user. The first step that fails decides the text.
 */
#include "platform/DisplayCheck.h"

#include <cstdlib>
#include <dlfcn.h>

juce::String DisplayCheck::findProblem()
{
    const char* name = std::getenv ("DISPLAY");

    if (name == nullptr || *name == 0)
        return "no display: DISPLAY is not set. The editor needs an X11 desktop session.";

    // Xlib is loaded the way JUCE loads it, so that its headers' macros stay out of the program.
    using OpenDisplay = void* (*) (const char*);
    using CloseDisplay = int (*) (void*);
    void* x11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL);

    if (x11 == nullptr)
        return "cannot load libX11.so.6: " + juce::String (dlerror());

    auto open = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay"));
    auto close = reinterpret_cast<CloseDisplay> (dlsym (x11, "XCloseDisplay"));

    if (open == nullptr || close == nullptr)
        return "libX11.so.6 lacks XOpenDisplay";

    // Only a real connection tells whether a server answers: DISPLAY may hold a name that nothing
    // serves, and XOpenDisplay then returns null.
    void* display = open (name);

    if (display == nullptr)
        return "cannot open the X display \"" + juce::String (name) + "\". The editor needs an X11 desktop session.";

    close (display);
    return {};
}
