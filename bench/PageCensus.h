#pragma once

// What an editor page is made of, counted by kind, and the same kinds built as plain JUCE
// components: the baseline the page and window benchmarks measure against. Message thread only.

#include "editor/EditorComponent.h"

#include <set>
#include <vector>

// Runs every message posted so far, and those they post, a few rounds deep.
void drainMessages();

// A page's components by the kinds the baseline builds; each component counted once.
struct Census
{
    int labels = 0, textButtons = 0, imageButtons = 0, pictures = 0, others = 0;
    std::vector<int> listItems;   // one entry per drop-down list: its number of items
    std::set<juce::Component*> seen;

    // False when the component had been counted before.
    bool count (juce::Component& c);
};

// Every view of the page, each shown in turn, a bank stepped through all of its pages; the
// first view is shown again afterwards.
Census countPage (EditorComponent& page);

// The census as plain JUCE components, with texts, items and pictures, spread over the parent's
// bounds and made visible in it; the caller's array owns them.
void buildPlain (const Census& census, juce::Component& parent, juce::OwnedArray<juce::Component>& children);
