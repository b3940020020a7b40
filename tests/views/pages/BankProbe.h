#pragma once

#include "MessageLoop.h"
#include "pages/BankView.h"

#include <juce_gui_basics/juce_gui_basics.h>


// Looks at a bank from outside, as the user sees it: its arrows and the page it shows.
namespace BankProbe
{
    inline juce::Component* child (juce::Component& parent, const juce::String& name)
    {
        for (auto* c : parent.getChildren())
            if (c->getName() == name)
                return c;

        return nullptr;
    }

    inline juce::Button* arrow (juce::Component& bank, const juce::String& name)
    {
        return dynamic_cast<juce::Button*> (child (bank, name));
    }

    // The right-hand arrow, "Left Bank Arrow", steps to the next page.
    inline juce::Button* nextArrow (juce::Component& bank)     { return arrow (bank, "Left Bank Arrow"); }
    inline juce::Button* previousArrow (juce::Component& bank) { return arrow (bank, "Right Bank Arrow"); }

    // Every page among the bank's children (the bank keeps only the shown one there).
    inline juce::Array<BankView::Bank*> pagesAttached (juce::Component& bank)
    {
        juce::Array<BankView::Bank*> pages;
        for (auto* c : bank.getChildren())
            if (auto* page = dynamic_cast<BankView::Bank*> (c))
                pages.add (page);

        return pages;
    }

    inline BankView::Bank* shownPage (juce::Component& bank)
    {
        const auto pages = pagesAttached (bank);
        return pages.size() == 1 && pages[0]->isVisible() ? pages[0] : nullptr;
    }

    // The views of the shown page, in order.
    inline juce::Array<juce::Component*> shownViews (juce::Component& bank)
    {
        juce::Array<juce::Component*> views;
        if (auto* page = shownPage (bank))
            views.addArray (page->getChildren());

        return views;
    }

    // Clicks the arrow as a keyboard or accessibility click does, through the message loop.
    inline void step (juce::Component&, juce::Button* arrowToClick)
    {
        arrowToClick->triggerClick();
        runPostedMessages();
    }

    // Goes back to the first page, then visits every page with the next arrow; the views of
    // each page in order.
    inline juce::Array<juce::Array<juce::Component*>> everyPage (juce::Component& bank)
    {
        juce::Array<juce::Array<juce::Component*>> pages;
        auto* next = nextArrow (bank);
        auto* previous = previousArrow (bank);
        if (next == nullptr || previous == nullptr || shownPage (bank) == nullptr)
            return pages;

        for (auto* last = shownPage (bank); ; last = shownPage (bank))
        {
            step (bank, previous);
            if (shownPage (bank) == last)
                break;
        }

        for (auto* last = shownPage (bank); ; last = shownPage (bank))
        {
            pages.add (shownViews (bank));
            step (bank, next);
            if (shownPage (bank) == last)
                break;
        }

        return pages;
    }
}
