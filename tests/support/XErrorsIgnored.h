#pragma once

#include <dlfcn.h>

// Outside a JUCE application nothing replaces Xlib's default error handler, which ends the
// process on the first harmless error of a bare X server (an atom that no window manager has
// defined). Errors are ignored instead, as the application's handler does. Xlib is loaded the
// way JUCE loads it, so that its headers' macros stay out of the includer.
inline void ignoreXErrors()
{
    using Handler = int (*) (void*, void*);
    using SetHandler = Handler (*) (Handler);

    if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL))
        if (auto set = reinterpret_cast<SetHandler> (dlsym (x11, "XSetErrorHandler")))
            set ([] (void*, void*) { return 0; });
}
