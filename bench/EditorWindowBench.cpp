// Times opening an editor window (the page built, the default preset applied, the window shown
// on the display and painted once) as a ratio to a plain document window of the same size with
// as many plain components, shown and painted once, measured in the same run (target: 1.5 or
// less); then the two parts apart, the content made and the window around it. Needs a display:
// scripts/bench.sh runs it under Xvfb when there is none.

#include "ResourceTable.h"
#include "SimulatedController.h"
#include "WindowManager.h"
#include "editor/TabSelectorButtons.h"
#include "editor/ZU49ProductProductImageViewSelector.h"

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <vector>

namespace
{
    constexpr int runs = 15;

    double now() { return juce::Time::getMillisecondCounterHiRes(); }

    double median (std::vector<double> values)
    {
        std::sort (values.begin(), values.end());
        return values[values.size() / 2];
    }

    // Without an application object nothing replaces Xlib's default error handler, which ends
    // the process on the first harmless error of a bare X server.
    void ignoreXErrors()
    {
        using Handler = int (*) (void*, void*);
        using SetHandler = Handler (*) (Handler);

        if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL))
            if (auto set = reinterpret_cast<SetHandler> (dlsym (x11, "XSetErrorHandler")))
                set ([] (void*, void*) { return 0; });
    }

    void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil (20); }

    int countDescendants (const juce::Component& c)
    {
        int n = 0;
        for (auto* child : c.getChildren())
            n += 1 + countDescendants (*child);
        return n;
    }

    // Every component the page has built: its own children, and each of its nine views with
    // theirs, although only the shown view is a child at a time.
    int countPageComponents (EditorComponent& page)
    {
        page.viewSelected (-1);
        const int withoutViews = countDescendants (page);
        int total = withoutViews;

        for (int view = 0; view < 9; ++view)
        {
            page.viewSelected (view);
            total += countDescendants (page) - withoutViews;
        }

        page.viewSelected (0);
        return total;
    }

    void paintNow (juce::Component& window)
    {
        window.getPeer()->performAnyPendingRepaintsNow();
    }

    // The two parts of opening a window: making its content, and building, showing and painting
    // the window around it.
    struct Times
    {
        double content = 0, window = 0;
        double total() const { return content + window; }
    };

    struct EditorWindows
    {
        EditorWindow* open (Times& times)
        {
            const auto start = now();
            ZUEditorEngine::Ptr engine (new ZUEditorEngine (0x3F, midi, "*.zu4", 48, 8, 12, 16, 36));
            auto page = std::make_unique<EditorComponent> (new TabSelectorButtons(), new ZU49ProductProductImageViewSelector(),
                                                           engine, 12, 16, 36);
            engine->loadPresetData (juce::Array<juce::uint8> (static_cast<const juce::uint8*> (ResourceTable::getData (0)),
                                                              ResourceTable::getSize (0)));
            const auto built = now();
            auto* window = manager.createWindow (std::move (page), engine, {});
            paintNow (*window);
            times = { built - start, now() - built };
            return window;
        }

        VirtualMidiPortSet ports;
        MidiManager midi { ports };
        juce::ApplicationCommandManager commands;
        juce::File lastDirectory;
        WindowManager manager { &commands, &lastDirectory };
    };

    std::unique_ptr<juce::DocumentWindow> openPlainWindow (int numComponents, Times& times)
    {
        const auto start = now();
        auto window = std::make_unique<juce::DocumentWindow> ("Plain", juce::Colours::grey,
                                                              juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton, true);
        auto* content = new juce::Component();
        content->setSize (1200, 700);

        for (int i = 0; i < numComponents; ++i)
        {
            auto* child = new juce::Component();
            child->setBounds ((i % 24) * 50, (i / 24) % 35 * 20, 48, 18);
            content->addAndMakeVisible (child);
        }

        const auto built = now();
        window->setContentOwned (content, true);
        window->setUsingNativeTitleBar (true);
        window->setTopLeftPosition (15, 60);
        window->setVisible (true);
        paintNow (*window);
        times = { built - start, now() - built };
        return window;
    }

    void deleteChildren (juce::Component& content)
    {
        for (int i = content.getNumChildComponents(); --i >= 0;)
            delete content.getChildComponent (i);
    }
}

int main()
{
    ignoreXErrors();

    {
        juce::ScopedJuceInitialiser_GUI gui;

        if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        {
            std::fprintf (stderr, "editor_window_bench needs a display (run it under xvfb-run)\n");
            return 1;
        }

        EditorWindows editors;

        // One of each first: pictures decoded into the image cache, fonts loaded.
        Times times;
        auto* first = editors.open (times);
        const int numComponents = countPageComponents (*dynamic_cast<EditorComponent*> (first->getContentComponent()));
        first->closeButtonPressed();
        {
            auto plain = openPlainWindow (numComponents, times);
            deleteChildren (*plain->getContentComponent());
        }
        pump();

        std::vector<double> editorTotal, editorContent, editorWindow, plainTotal, plainContent, plainWindow;

        for (int run = 0; run < runs; ++run)
        {
            auto* window = editors.open (times);
            editorTotal.push_back (times.total());
            editorContent.push_back (times.content);
            editorWindow.push_back (times.window);
            window->closeButtonPressed();
            pump();

            auto plain = openPlainWindow (numComponents, times);
            plainTotal.push_back (times.total());
            plainContent.push_back (times.content);
            plainWindow.push_back (times.window);
            deleteChildren (*plain->getContentComponent());
            plain.reset();
            pump();
        }

        std::printf ("\neditor window: %7.2f ms, plain window with %d components %7.2f ms, ratio %.2f (target <= 1.5)\n",
                     median (editorTotal), numComponents, median (plainTotal), median (editorTotal) / median (plainTotal));
        std::printf ("  the page built and the default preset applied %7.2f ms, the plain components made %7.2f ms, ratio %.2f\n",
                     median (editorContent), median (plainContent), median (editorContent) / median (plainContent));
        std::printf ("  the window built, shown and painted           %7.2f ms, the plain window           %7.2f ms, ratio %.2f\n",
                     median (editorWindow), median (plainWindow), median (editorWindow) / median (plainWindow));
    }

    return 0;
}
