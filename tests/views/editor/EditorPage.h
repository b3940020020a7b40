#pragma once

#include "editor/EditorComponent.h"
#include "editor/TabSelectorButtons.h"
#include "editor/ZU49ProductProductImageViewSelector.h"
#include "EngineTest.h"
#include "ZU49Product.h"


// A new editor page as a new window builds it: both selectors, the ZU49's counts, and the
// default preset applied right after the page is built.
struct EditorPage : public EngineTest
{
    EditorPage()
    {
        page = std::make_unique<EditorComponent> (tabs, product, engine, ZU49Product::numKnobs, ZU49Product::numPads, ZU49Product::numSwitches);
        engine->applyPresetDump (defaultPresetDump());
    }

    ~EditorPage() override { page.reset(); }

    // The view shown, or nullptr: the one child that is neither background nor selector.
    juce::Component* shownView() const
    {
        juce::Component* shown = nullptr;

        for (auto* child : page->getChildren())
            if (child != page->getChildComponent (0) && child != tabs && child != product)
                shown = child;

        return shown;
    }

    juce::Button& tab (int viewId) const { return dynamic_cast<juce::Button&> (*tabs->getChildComponent (viewId)); }

    TabSelectorButtons* tabs = new TabSelectorButtons();
    ZU49ProductProductImageViewSelector* product = new ZU49ProductProductImageViewSelector();
    std::unique_ptr<EditorComponent> page;
};
