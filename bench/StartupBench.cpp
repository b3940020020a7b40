// Times the editor's start, from launching the real executable to its first window shown and
// painted, as a ratio to a minimal JUCE application that opens one 1200x700 window with one
// picture (startup_baseline), measured in the same run (target: 1.5 or less); then the resident
// size of each once painted, and of the editor with five windows open (four more asked for with
// its New Window key, Ctrl+N). Needs an X display.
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
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <signal.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
    // Launch times on a busy machine spread widely: the median of many, alternating.
    constexpr int runs = 21;
    constexpr int pageWidth = 1200, pageHeight = 700;
    constexpr double capMs = 60000.0;
    constexpr int windowsForMemory = 5;
    // A key typed just as a window comes up may go unheard: it is typed a moment after the
    // window shows, and again after a long wait without a new window.
    constexpr int settleMs = 250;
    constexpr double retryMs = 10000.0;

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

    // The resident size of a running process in kB (VmRSS in /proc/PID/status), or -1.
    long residentKb (pid_t pid)
    {
        std::ifstream status ("/proc/" + std::to_string (pid) + "/status");

        for (std::string line; std::getline (status, line);)
            if (line.rfind ("VmRSS:", 0) == 0)
                return std::strtol (line.c_str() + 6, nullptr, 10);

        return -1;
    }

    // JUCE paints a window through a shared-memory image that it removes only when it deletes the
    // image, so a killed program leaves one segment per window it painted: a few hundred launches
    // use up the system's segments, and every JUCE program then paints without them.
    void removeSharedMemoryOf (pid_t pid)
    {
        shm_info info {};
        const int last = shmctl (0, SHM_INFO, reinterpret_cast<shmid_ds*> (&info));

        for (int index = 0; index <= last; ++index)
        {
            shmid_ds segment {};
            const int id = shmctl (index, SHM_STAT, &segment);

            // The X server may still be attached: the segment goes once it lets go.
            if (id >= 0 && segment.shm_cpid == pid)
                shmctl (id, IPC_RMID, nullptr);
        }
    }

    // One launch of a program in a runtime folder of its own, watched through the root window
    // for the windows it maps; killed when it goes.
    class Launch
    {
    public:
        Launch (::Display* d, const char* program) : display (d)
        {
            if (mkdtemp (folder) == nullptr)
                return;

            XSelectInput (display, DefaultRootWindow (display), SubstructureNotifyMask);
            XSync (display, True);

            start = now();
            child = fork();

            if (child == 0)
            {
                setenv ("XDG_RUNTIME_DIR", folder, 1);
                const int quiet = open ("/dev/null", O_WRONLY);
                dup2 (quiet, 1);
                dup2 (quiet, 2);
                execl (program, program, (char*) nullptr);
                _exit (127);
            }
        }

        ~Launch()
        {
            if (child > 0)
            {
                kill (child, SIGKILL);
                waitpid (child, nullptr, 0);
                removeSharedMemoryOf (child);
            }

            XSelectInput (display, DefaultRootWindow (display), NoEventMask);
            juce::File (folder).deleteRecursively();
        }

        // The milliseconds from the launch until it has count windows mapped and one of them, the
        // last when there are more, shows the page painted (each new window covers part of the
        // one before); a negative number when that does not happen within the cap.
        double waitUntilPainted (const juce::Image& background, size_t count = 1, std::function<void()> retry = {})
        {
            auto lastTry = now();

            while (child > 0 && now() - start < capMs)
            {
                if (retry != nullptr && pageWindows().size() < count && now() - lastTry > retryMs)
                {
                    retry();
                    lastTry = now();
                }

                while (XPending (display) > 0)
                {
                    XEvent event;
                    XNextEvent (display, &event);

                    if (event.type == MapNotify)
                        mapped.push_back (event.xmap.window);
                }

                if (count == 1)
                {
                    for (auto w : mapped)
                        if (showsBackground (display, w, background))
                            return (painted = w, now() - start);
                }
                else if (const auto pages = pageWindows(); pages.size() >= count && showsBackground (display, pages.back(), background))
                {
                    painted = pages.back();
                    return now() - start;
                }

                usleep (500);
            }

            return -1.0;
        }

        // Types a key with Ctrl held into the window painted last, as the keyboard would: JUCE
        // reads the modifiers from the keyboard's state, which a sent event leaves alone.
        void pressControlKey (KeySym key)
        {
            if (painted == None)
                return;

            XSetInputFocus (display, painted, RevertToParent, CurrentTime);
            const auto control = XKeysymToKeycode (display, XK_Control_L), pressed = XKeysymToKeycode (display, key);
            XTestFakeKeyEvent (display, control, True, CurrentTime);
            XTestFakeKeyEvent (display, pressed, True, CurrentTime);
            XTestFakeKeyEvent (display, pressed, False, CurrentTime);
            XTestFakeKeyEvent (display, control, False, CurrentTime);
            XFlush (display);
        }

        long residentKb() const { return child > 0 ? ::residentKb (child) : -1; }
        int getNumWindows() const { return (int) pageWindows().size(); }

        // The distinct windows mapped so far that show and are large enough for the page.
        std::vector<Window> pageWindows() const
        {
            std::vector<Window> pages;

            for (auto w : mapped)
            {
                XWindowAttributes attributes {};

                if (std::find (pages.begin(), pages.end(), w) == pages.end()
                     && XGetWindowAttributes (display, w, &attributes) != 0 && attributes.map_state == IsViewable
                     && attributes.width >= pageWidth && attributes.height >= pageHeight)
                    pages.push_back (w);
            }

            return pages;
        }

    private:
        ::Display* const display;
        char folder[32] = "/tmp/zu-startup-XXXXXX";
        double start = 0.0;
        pid_t child = -1;
        std::vector<Window> mapped;
        Window painted = None;
    };

    // Launches the program and gives the milliseconds until its window shows the page painted,
    // or a negative number when it does not within the cap.
    double timeStart (::Display* display, const char* program, const juce::Image& background)
    {
        Launch launch (display, program);
        return launch.waitUntilPainted (background);
    }

    // The resident size in kB of the program once the given number of its windows show the page
    // painted (the first it opens by itself, each further one asked for with Ctrl+N), or -1; with
    // the number of windows it has then (one more when a key typed again was heard twice).
    long residentWith (::Display* display, const char* program, const juce::Image& background, int windows,
                       int* windowsOpen = nullptr)
    {
        Launch launch (display, program);

        for (int n = 1; n <= windows; ++n)
        {
            const auto newWindow = [&launch] { launch.pressControlKey (XK_n); };

            if (n > 1)
            {
                juce::Thread::sleep (settleMs);
                newWindow();
            }

            if (launch.waitUntilPainted (background, (size_t) n, n > 1 ? newWindow : std::function<void()>()) < 0.0)
                return -1;
        }

        if (windowsOpen != nullptr)
            *windowsOpen = launch.getNumWindows();

        return launch.residentKb();
    }

    double megabytes (long kb) { return (double) kb / 1024.0; }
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

    const auto editorOne = residentWith (x.display, argv[1], background, 1);
    int windowsOpen = 0;
    const auto editorFive = residentWith (x.display, argv[1], background, windowsForMemory, &windowsOpen);
    const auto baselineOne = residentWith (x.display, argv[2], background, 1);

    if (editorOne < 0 || editorFive < 0 || baselineOne < 0)
    {
        std::fprintf (stderr, "startup_bench: could not read the resident sizes\n");
        return 1;
    }

    std::printf ("resident size (VmRSS) once painted: editor with one window %.1f MB, with %d windows %.1f MB; baseline %.1f MB\n",
                 megabytes (editorOne), windowsOpen, megabytes (editorFive), megabytes (baselineOne));
    return 0;
}
