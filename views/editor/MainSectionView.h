#pragma once

#include "ZUEditorEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The main page: four picture buttons stacked at the left, "Get From Hardware",
// "Send To Hardware", "Save To File" and "Load From File". They do nothing themselves; the
// editor window listens to them and tells them apart by their names. 1200x200.
class MainSectionView : public juce::Component
{
public:
    explicit MainSectionView (ZUEditorEngine::Ptr engineToUse);
    ~MainSectionView() override;

    // Adds the listener to each of the four buttons; a button keeps no duplicates.
    void addButtonListener (juce::Button::Listener* listener);

    void resized() override;

private:
    juce::OwnedArray<juce::ImageButton> buttons;
    ZUEditorEngine::Ptr engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainSectionView)
};
