// Times building a whole editor page and applying the default preset to it, as a new window
// does, against building the same number of plain components of the same kinds (labels,
// drop-down lists, picture buttons, text buttons) into one parent, with no engine behind them,
// measured in the same run (target: 1.5 or less). Also times applying the preset to an engine
// that a whole page listens to against the same engine with nothing listening.

#include "editor/EditorComponent.h"
#include "editor/TabSelectorButtons.h"
#include "editor/ZU49ProductProductImageViewSelector.h"
#include "MidiManager.h"
#include "ResourceTable.h"
#include "VirtualMidiPortSet.h"
#include "ZU49Engine.h"
#include "ZU49Product.h"

#include <algorithm>
#include <cstdio>
#include <set>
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

    // Runs every message posted so far, and those they post, a few rounds deep. With a message
    // pending, a loop run of 0 ms dispatches one and returns without sleeping.
    void drainMessages()
    {
        for (int round = 0; round < 3; ++round)
        {
            bool ran = false;
            juce::MessageManager::callAsync ([&ran] { ran = true; });
            while (! ran)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
        }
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

    // What a page is made of, by the kinds the baseline builds; each component counted once.
    struct Census
    {
        int labels = 0, textButtons = 0, imageButtons = 0, pictures = 0, others = 0;
        std::vector<int> listItems;   // one entry per drop-down list: its number of items
        std::set<juce::Component*> seen;

        // False when the component had been counted before.
        bool count (juce::Component& c)
        {
            if (! seen.insert (&c).second)
                return false;

            if (auto* list = dynamic_cast<juce::ComboBox*> (&c))
            {
                listItems.push_back (list->getNumItems());
                return true;   // its own label and button come with it
            }

            if (dynamic_cast<juce::Label*> (&c) != nullptr)
                ++labels;
            else if (dynamic_cast<juce::ImageButton*> (&c) != nullptr)
                ++imageButtons;
            else if (dynamic_cast<juce::Button*> (&c) != nullptr)
                ++textButtons;
            else if (dynamic_cast<juce::ImageComponent*> (&c) != nullptr)
                ++pictures;
            else
                ++others;

            bool anyNew = true;
            for (auto* child : c.getChildren())
                anyNew = count (*child) || anyNew;

            return anyNew;
        }
    };

    juce::Component* childNamed (juce::Component& parent, const juce::String& name)
    {
        for (auto* child : parent.getChildren())
            if (child->getName() == name)
                return child;

        return nullptr;
    }

    // Every view of the page, each shown in turn, a bank stepped through all of its pages.
    Census countPage (EditorComponent& page)
    {
        Census census;
        census.count (page);

        for (int viewId = 0; viewId < 9; ++viewId)
        {
            page.viewSelected (viewId);
            auto* view = page.getChildComponent (page.getNumChildComponents() - 1);
            census.count (*view);

            // The next page until the last, which shows nothing new.
            for (bool anyNew = true; anyNew;)
            {
                auto* next = dynamic_cast<juce::Button*> (childNamed (*view, "Left Bank Arrow"));
                if (next == nullptr || ! next->isVisible())
                    break;

                next->triggerClick();
                drainMessages();

                anyNew = false;
                for (auto* child : view->getChildren())
                    anyNew = census.count (*child) || anyNew;
            }
        }

        page.viewSelected (0);
        return census;
    }

    // The baseline: the page's components as plain JUCE ones, with texts, items and pictures,
    // in one parent.
    void buildPlain (const Census& census)
    {
        juce::Component parent;
        juce::OwnedArray<juce::Component> children;
        const auto picture = ResourceTable::getImage (46);
        const auto none = juce::Colours::transparentBlack;
        int y = 0;

        const auto place = [&] (juce::Component* c, int height)
        {
            children.add (c);
            c->setBounds (0, y++ % 500, 200, height);
            parent.addAndMakeVisible (c);
        };

        for (int i = 0; i < census.labels; ++i)
        {
            auto* label = new juce::Label ("label", juce::String (i));
            label->setFont (juce::Font (16.0f));
            label->setColour (juce::Label::textColourId, juce::Colours::white);
            place (label, 18);
        }

        for (auto items : census.listItems)
        {
            auto* list = new juce::ComboBox ("list");
            for (int id = 1; id <= items; ++id)
                list->addItem (juce::String (id), id);
            list->setSelectedId (1, juce::dontSendNotification);
            place (list, 18);
        }

        for (int i = 0; i < census.imageButtons; ++i)
        {
            auto* button = new juce::ImageButton ("button");
            button->setImages (true, true, true, picture, 1.0f, none, picture, 1.0f, none, picture, 1.0f, none, 0.0f);
            place (button, button->getHeight());
        }

        for (int i = 0; i < census.textButtons; ++i)
            place (new juce::TextButton ("OFF"), 12);

        for (int i = 0; i < census.pictures; ++i)
        {
            auto* image = new juce::ImageComponent();
            image->setImage (picture);
            place (image, picture.getHeight());
        }

        for (int i = 0; i < census.others; ++i)
            place (new juce::Component(), 10);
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
            buildPlain (census);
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
