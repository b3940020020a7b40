/*
 * Builds one transport button's panel as a title above a function list and a controller number
 * box, both bound to the button by its index.
 */
#include "pages/TransportControlView.h"

#include "pages/PanelLayout.h"

// TransportBank passes a temporary as transportIndex, so the reference is valid only while this
// constructor runs.
TransportControlView::TransportControlView (const ZUEditorEngine::Ptr& engine, const int& transportIndex,
                                            const juce::String& title)
{
    setSize (300, 200);

    titleLabel = PanelLayout::createTitle (title, { 70, 0, 300, 20 }, 18.0f);
    addAndMakeVisible (titleLabel.get());

    // Stored 0 is momentary here, unlike the roll mode's function.
    functionSelector = std::make_unique<TransportControllerComboBox> (engine, "Function", transportIndex,
                                                                      juce::StringArray { "Momentary", "Toggle" });
    ccBox = std::make_unique<TransportControllerNumberBox> (engine, "CC", transportIndex, 0, 127);

    PanelLayout::stackColumn (*this, { functionSelector.get(), ccBox.get() }, titleLabel->getHeight() + 10, 22);
}

TransportControlView::~TransportControlView() = default;
