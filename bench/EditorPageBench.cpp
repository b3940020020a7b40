// Times building a whole editor page and applying the default preset to it, as a new window
// does, against building the same number of plain components of the same kinds (labels,
// drop-down lists, picture buttons, text buttons) into one parent, with no engine behind them,
// measured in the same run (target: 1.5 or less). Also times applying the preset to an engine
// that a whole page listens to against the same engine with nothing listening.

#include "editor/EditorComponent.h"
#include "editor/TabSelectorButtons.h"
#include "editor/ZU49ProductProductImageViewSelector.h"
#include "MidiManager.h"
#include "PageCensus.h"
#include "ResourceTable.h"
#include "VirtualMidiPortSet.h"
#include "ZU49Engine.h"
#include "ZU49Product.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
    constexpr int runs = 15;
    constexpr int applications = 40;

    double now() { return juce::Time::getMillisecondCounterHiRes(); }

    double median (std::vector<double> values)
    {
        std::sort (values.begin(), values.end());
        return values[values.size() / 2];
    }

    juce::Array<juce::uint8> defaultPreset()
    {
        return { static_cast<const juce::uint8*> (ResourceTable::getData (ResourceTable::defaultPreset)),
                 ResourceTable::getSize (ResourceTable::defaultPreset) };
    }

    std::unique_ptr<EditorComponent> newPage (const ZUEditorEngine::Ptr& engine)
    {
        return std::make_unique<EditorComponent> (new TabSelectorButtons(), new ZU49ProductProductImageViewSelector(),
                                                  engine, ZU49Product::numKnobs, ZU49Product::numPads, ZU49Product::numSwitches);
    }

    // The baseline: the page's components as plain JUCE ones in one parent, made and deleted.
    void makePlain (const Census& census)
    {
        juce::Component parent;
        parent.setSize (1200, 700);
        juce::OwnedArray<juce::Component> children;
        buildPlain (census, parent, children);
    }
}

int main()
{
    juce::ScopedJuceInitialiser_GUI juce;

    {
        VirtualMidiPortSet ports;
        MidiManager manager (ports);
        const auto preset = defaultPreset();

        Census census;
        {
            auto engine = makeZU49Engine (manager);
            auto page = newPage (engine);
            engine->applyPresetDump (preset);
            drainMessages();
            census = countPage (*page);
        }

        std::vector<double> pageTimes, plainTimes;

        for (int run = 0; run < runs; ++run)
        {
            auto start = now();
            makePlain (census);
            plainTimes.push_back (now() - start);

            auto engine = makeZU49Engine (manager);
            start = now();
            {
                auto page = newPage (engine);
                engine->applyPresetDump (preset);
                drainMessages();
            }
            pageTimes.push_back (now() - start);
        }

        // Applying to an engine with a whole page listening, and to the same engine alone.
        std::vector<double> listenedTimes, aloneTimes;
        auto engine = makeZU49Engine (manager);

        for (int run = 0; run < runs; ++run)
        {
            {
                auto page = newPage (engine);
                drainMessages();
                const auto start = now();
                for (int i = 0; i < applications; ++i)
                    engine->applyPresetDump (preset);
                drainMessages();
                listenedTimes.push_back (now() - start);
            }

            const auto start = now();
            for (int i = 0; i < applications; ++i)
                engine->applyPresetDump (preset);
            drainMessages();
            aloneTimes.push_back (now() - start);
        }

        std::printf ("\npage of %d labels, %d lists, %d picture buttons, %d switches\n",
                     census.labels, (int) census.listItems.size(), census.imageButtons, census.textButtons);
        std::printf ("editor page built and preset applied: %8.2f ms, plain components %8.2f ms, ratio %.2f (target <= 1.5)\n",
                     median (pageTimes), median (plainTimes), median (pageTimes) / median (plainTimes));
        std::printf ("preset applied %d times, page listening: %8.2f ms, nothing listening %8.2f ms, ratio %.2f\n",
                     applications, median (listenedTimes), median (aloneTimes), median (listenedTimes) / median (aloneTimes));
    }

    return 0;
}
