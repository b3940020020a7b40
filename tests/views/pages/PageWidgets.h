#pragma once

#include "CaseName.h"
#include "ComponentSearch.h"
#include "MessageLoop.h"
#include "widgets/NumberBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Finding a page's widgets as a user does: a panel by its title, a widget by its name inside it.
namespace PageWidgets
{
    using ComponentSearch::forEachDescendant;

    // The component holding a label named title; root itself for an empty title.
    inline juce::Component* findPanel (juce::Component& root, const juce::String& title)
    {
        if (title.isEmpty())
            return &root;

        juce::Component* found = nullptr;
        forEachDescendant (root, [&] (juce::Component& c)
        {
            if (found == nullptr && dynamic_cast<juce::Label*> (&c) != nullptr
                && dynamic_cast<NumberBox*> (&c) == nullptr && c.getName() == title)
                found = c.getParentComponent();
        });
        return found;
    }

    // The panel with that title, stepping through a bank's pages with its right-hand arrow until
    // the panel shows; clickArrow clicks the arrow as the test's user does.
    inline juce::Component* showPanel (juce::Component& root, const juce::String& title,
                                       const std::function<void (juce::Component& arrow)>& clickArrow);

    // The number box, list or button of that name; labels of the same name do not count.
    inline juce::Component* findWidget (juce::Component& panel, const juce::String& name)
    {
        juce::Component* found = nullptr;
        forEachDescendant (panel, [&] (juce::Component& c)
        {
            const bool isWidget = dynamic_cast<NumberBox*> (&c) != nullptr || dynamic_cast<juce::ComboBox*> (&c) != nullptr
                               || dynamic_cast<juce::Button*> (&c) != nullptr;
            if (found == nullptr && isWidget && c.getName() == name)
                found = &c;
        });
        return found;
    }

    inline juce::Component* showPanel (juce::Component& root, const juce::String& title,
                                       const std::function<void (juce::Component& arrow)>& clickArrow)
    {
        for (int step = 0; step < 10; ++step)
        {
            if (auto* panel = findPanel (root, title))
                return panel;

            auto* next = findWidget (root, "Left Bank Arrow");
            if (next == nullptr || ! next->isVisible())
                return nullptr;

            clickArrow (*next);
        }

        return nullptr;
    }

    // What the widget shows: a box's number, a list's item text, a switch's "ON" or "OFF".
    inline juce::String shownText (juce::Component& widget)
    {
        if (auto* box = dynamic_cast<NumberBox*> (&widget))
            return juce::String (box->getValue());
        if (auto* list = dynamic_cast<juce::ComboBox*> (&widget))
            return list->getText();
        if (auto* button = dynamic_cast<juce::Button*> (&widget))
            return button->getButtonText();
        return "?";
    }

    // A test case's name made of its parts, one word each, minus and fraction signs spelt out.
    inline juce::String caseName (std::initializer_list<juce::String> parts)
    {
        juce::StringArray words;

        for (auto& part : parts)
            if (part.isNotEmpty())
                words.add (::caseName (part.replace ("-", " minus ").replace ("/", " over ")));

        return words.joinIntoString ("_");
    }

    // The waits on the message loop that every test shares.
    using ::pumpUntil;
    inline bool deliverPendingMessages() { return runPostedMessages(); }
}
