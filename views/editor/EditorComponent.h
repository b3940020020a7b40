#pragma once

#include "editor/TabSelectorButtons.h"
#include "editor/ViewSelector.h"
#include "looks/CustomLook.h"
#include "ZUEditorEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The whole 1200x700 page of one editor window: the background, the product picture and the
// tab row, which both choose the page shown below them, and the nine views (0 main, 1 knobs,
// 2 switches, 3 pads, 4 roll mode, 5 transport, 6 keybed, 7 wheels, 8 sustain), of which only
// the one shown is a child. The others stay owned, detached, and keep their state.
// Message thread only.
class EditorComponent : public juce::Component,
                        public ViewSelector::Listener
{
public:
    // Takes ownership of both selectors; the counts are those of the engine's knobs, pads and
    // switches. Shows the main view.
    EditorComponent (TabSelectorButtons* tabs, ViewSelector* productImage, ZUEditorEngine::Ptr engineToUse,
                     int numKnobs, int numPads, int numSwitches);
    ~EditorComponent() override;

    // Shows that view and marks it in both selectors; a number outside 0 to 8 shows none.
    void viewSelected (int viewId) override;

    // The listener hears the four buttons of the main view, which it tells apart by their names.
    void addMainSectionButtonListener (juce::Button::Listener* listener);

private:
    std::unique_ptr<juce::ImageComponent> background;
    juce::OwnedArray<ViewSelector> selectors;
    juce::OwnedArray<juce::Component> views;
    CustomLook customLook;
    ZUEditorEngine::Ptr engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorComponent)
};
