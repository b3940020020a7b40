// Times opening an editor window (the page built, the default preset applied, the window shown
// on the display and painted once) as a ratio to a plain document window of the same size holding
// the page's components by kind as plain JUCE ones (labels, drop-down lists with their items,
// picture buttons, text buttons, pictures), shown and painted once, measured in the same run
// (target: 1.5 or less); then the two parts apart, the content made and the window around it. Needs a display:
// scripts/bench.sh runs it under Xvfb when there is none.

#include "PageCensus.h"
#include "ResourceTable.h"
#include "SimulatedController.h"
#include "shell/WindowManager.h"
#include "XErrorsIgnored.h"
#include "ZU49Engine.h"
#include "editor/TabSelectorButtons.h"
#include "editor/ZU49ProductProductImageViewSelector.h"

#include <algorithm>
#include <cstdio>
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

    void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil (20); }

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
            ZUEditorEngine::Ptr engine = makeZU49Engine (midi);
            auto page = std::make_unique<EditorComponent> (new TabSelectorButtons(), new ZU49ProductProductImageViewSelector(),
                                                           engine, ZU49Product::numKnobs, ZU49Product::numPads, ZU49Product::numSwitches);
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

    struct PlainWindow
    {
        std::unique_ptr<juce::DocumentWindow> window;
        juce::Component detached;                     // holds what the page builds but does not show
        juce::OwnedArray<juce::Component> children;   // gone before the window, as a page's are
    };

    // What the whole page holds less what it shows: the views it keeps detached.
    Census hiddenPart (const Census& all, const Census& shown)
    {
        Census rest;
        rest.labels = all.labels - shown.labels;
        rest.textButtons = all.textButtons - shown.textButtons;
        rest.imageButtons = all.imageButtons - shown.imageButtons;
        rest.pictures = all.pictures - shown.pictures;
        rest.others = all.others - shown.others;
        rest.listItems = all.listItems;

        for (auto items : shown.listItems)
            if (auto it = std::find (rest.listItems.begin(), rest.listItems.end(), items); it != rest.listItems.end())
                rest.listItems.erase (it);

        return rest;
    }

    // As many plain components of the page's kinds as the page builds; like the page, the window
    // shows only those of the view on screen and keeps the rest built but detached.
    std::unique_ptr<PlainWindow> openPlainWindow (const Census& shown, const Census& hidden, Times& times)
    {
        const auto start = now();
        auto plain = std::make_unique<PlainWindow>();
        plain->window = std::make_unique<juce::DocumentWindow> ("Plain", juce::Colours::grey,
                                                                juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton, true);
        auto* content = new juce::Component();
        content->setSize (1200, 700);
        buildPlain (shown, *content, plain->children);
        plain->detached.setSize (1200, 700);
        buildPlain (hidden, plain->detached, plain->children);

        const auto built = now();
        auto& window = *plain->window;
        window.setContentOwned (content, true);
        window.setUsingNativeTitleBar (true);
        window.setTopLeftPosition (15, 60);
        window.setVisible (true);
        paintNow (window);
        times = { built - start, now() - built };
        return plain;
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
        auto& firstPage = *dynamic_cast<EditorComponent*> (first->getContentComponent());
        Census shown;
        shown.count (firstPage);
        const auto census = countPage (firstPage);
        const auto hidden = hiddenPart (census, shown);
        first->closeButtonPressed();
        openPlainWindow (shown, hidden, times);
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

            auto plain = openPlainWindow (shown, hidden, times);
            plainTotal.push_back (times.total());
            plainContent.push_back (times.content);
            plainWindow.push_back (times.window);
            plain.reset();
            pump();
        }

        std::printf ("\npage of %d labels, %d lists, %d picture buttons, %d switches, %d pictures, %d others\n",
                     census.labels, (int) census.listItems.size(), census.imageButtons, census.textButtons,
                     census.pictures, census.others);
        std::printf ("editor window: %7.2f ms, plain window with the same kinds of components %7.2f ms, ratio %.2f (target <= 1.5)\n",
                     median (editorTotal), median (plainTotal), median (editorTotal) / median (plainTotal));
        std::printf ("  the page built and the default preset applied %7.2f ms, the plain components made %7.2f ms, ratio %.2f\n",
                     median (editorContent), median (plainContent), median (editorContent) / median (plainContent));
        std::printf ("  the window built, shown and painted           %7.2f ms, the plain window           %7.2f ms, ratio %.2f\n",
                     median (editorWindow), median (plainWindow), median (editorWindow) / median (plainWindow));
    }

    return 0;
}
