#pragma once

#include "dialogs/GetPresetComponent.h"
#include "ZUEditorEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Asks the editor window's engine to read the chosen slot. Closes on "Get" and on "Cancel".
// The dialog deletes itself; its opener watches it through a weak reference only. It holds the
// engine until it goes.
class GetPresetWindow : public juce::ResizableWindow,
                        public juce::Button::Listener
{
public:
    static constexpr const char* title = "Get Preset From Hardware";

    // Shows the dialog at once, not modal.
    explicit GetPresetWindow (ZUEditorEngine::Ptr editorEngine);
    ~GetPresetWindow() override;

    void buttonClicked (juce::Button* button) override;
    // The window manager's close button or key: as "Cancel".
    void userTriedToCloseWindow() override;

private:
    std::unique_ptr<GetPresetComponent> content;
    juce::WeakReference<GetPresetWindow>::Master masterReference;
    ZUEditorEngine::Ptr engine;
    friend class juce::WeakReference<GetPresetWindow>;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GetPresetWindow)
};
