// Times the editor's start, from launching the real executable to its first window shown and
// painted, as a ratio to a minimal JUCE application that opens one 1200x700 window with one
// picture (startup_baseline), measured in the same run (target: 1.5 or less). Needs an X display.
//
//   startup_bench EDITOR BASELINE
//
// A window counts as painted once the editor's background picture shows at a few points of the
// page (the baseline shows the same picture). Each launch gets a runtime folder of its own, so
// that no launch hands its command line to an earlier one.

#include "ResourceTable.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
    constexpr int runs = 7;
    constexpr int pageWidth = 1200, pageHeight = 700;
    constexpr double capMs = 60000.0;

    // Points of the page where the background picture shows in the editor's first view: the
    // title band, the blue band above the tabs, the main view beside its buttons.
    const juce::Point<int> samplePoints[] = { { 600, 10 }, { 1100, 30 }, { 600, 449 }, { 900, 600 } };

    double now() { return juce::Time::getMillisecondCounterHiRes(); }

    double median (std::vector<double> values)
    {
        std::sort (values.begin(), values.end());
        return values[values.size() / 2];
    }

    bool near (unsigned long pixel, juce::Colour expected)
    {
        const auto close = [] (unsigned long value, juce::uint8 wanted) { return std::abs ((int) (value & 0xff) - (int) wanted) <= 8; };
        return close (pixel >> 16, expected.getRed()) && close (pixel >> 8, expected.getGreen()) && close (pixel, expected.getBlue());
    }

    class XConnection
    {
    public:
        XConnection() : display (XOpenDisplay (nullptr)) {}
        ~XConnection() { if (display != nullptr) XCloseDisplay (display); }

        ::Display* const display;
    };

    // Whether the page, whose top edge is the window's height minus the page's height down from
    // the window's top, shows the background at every sample point.
    bool showsBackground (::Display* display, Window window, const juce::Image& background)
    {
        XWindowAttributes attributes {};

        if (XGetWindowAttributes (display, window, &attributes) == 0 || attributes.map_state != IsViewable
             || attributes.width < pageWidth || attributes.height < pageHeight)
            return false;

        const int top = attributes.height - pageHeight;

        for (const auto& p : samplePoints)
        {
            XImage* image = XGetImage (display, window, p.x, top + p.y, 1, 1, AllPlanes, ZPixmap);

            if (image == nullptr)
                return false;

            const auto pixel = XGetPixel (image, 0, 0);
            XDestroyImage (image);

            if (! near (pixel, background.getPixelAt (p.x, p.y)))
                return false;
        }

        return true;
    }

    // Launches the program and gives the milliseconds until its window shows the page painted,
    // or a negative number when it does not within the cap.
    double timeStart (::Display* display, const char* program, const juce::Image& background)
    {
        char folder[] = "/tmp/zu-startup-XXXXXX";

        if (mkdtemp (folder) == nullptr)
            return -1.0;

        XSelectInput (display, DefaultRootWindow (display), SubstructureNotifyMask);
        XSync (display, True);

        const auto start = now();
        const pid_t child = fork();

        if (child == 0)
        {
            setenv ("XDG_RUNTIME_DIR", folder, 1);
            const int quiet = open ("/dev/null", O_WRONLY);
            dup2 (quiet, 1);
            dup2 (quiet, 2);
            execl (program, program, (char*) nullptr);
            _exit (127);
        }

        std::vector<Window> mapped;
        double elapsed = -1.0;

        while (child > 0 && now() - start < capMs)
        {
            while (XPending (display) > 0)
            {
                XEvent event;
                XNextEvent (display, &event);

                if (event.type == MapNotify)
                    mapped.push_back (event.xmap.window);
            }

            if (std::any_of (mapped.begin(), mapped.end(), [&] (Window w) { return showsBackground (display, w, background); }))
            {
                elapsed = now() - start;
                break;
            }

            usleep (500);
        }

        if (child > 0)
        {
            kill (child, SIGKILL);
            waitpid (child, nullptr, 0);
        }

        XSelectInput (display, DefaultRootWindow (display), NoEventMask);
        juce::File (folder).deleteRecursively();
        return elapsed;
    }
}

int main (int argc, char* argv[])
{
    if (argc != 3)
    {
        std::fprintf (stderr, "usage: startup_bench EDITOR BASELINE\n");
        return 2;
    }

    XConnection x;

    if (x.display == nullptr)
    {
        std::fprintf (stderr, "startup_bench: no X display (run it under xvfb-run)\n");
        return 1;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    const auto background = ResourceTable::getImage (29);
    std::vector<double> editor, baseline;

    for (int i = 0; i < runs; ++i)
    {
        // Alternating, so that both see the same machine load.
        const auto e = timeStart (x.display, argv[1], background);
        const auto b = timeStart (x.display, argv[2], background);

        if (e < 0.0 || b < 0.0)
        {
            std::fprintf (stderr, "startup_bench: %s did not show its page within %.0f s\n",
                          e < 0.0 ? argv[1] : argv[2], capMs / 1000.0);
            return 1;
        }

        editor.push_back (e);
        baseline.push_back (b);
    }

    const auto e = median (editor), b = median (baseline);
    std::printf ("start-up to the first window painted (median of %d): editor %.1f ms, baseline %.1f ms, ratio %.2f (target <= 1.5)\n",
                 runs, e, b, e / b);
    return 0;
}
