#pragma once

#include "dialogs/SendPresetComponent.h"
#include "ZUEditorEngine.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Asks the editor window's engine to write its preset into the chosen slot. Closes on "Cancel"
// and after a write the engine took; after a refused one it stays open with the same slot.
// The dialog deletes itself; its opener watches it through a weak reference only. It holds the
// engine until it goes.
class SendPresetWindow : public juce::ResizableWindow,
                        public juce::Button::Listener
{
public:
    static constexpr const char* title = "Send Preset To Hardware";

    // Shows the dialog at once, not modal.
    explicit SendPresetWindow (ZUEditorEngine::Ptr editorEngine);
    ~SendPresetWindow() override;

    void buttonClicked (juce::Button* button) override;
    // The window manager's close button or key: as "Cancel".
    void userTriedToCloseWindow() override;

private:
    std::unique_ptr<SendPresetComponent> content;
    ZUEditorEngine::Ptr engine;
    juce::WeakReference<SendPresetWindow>::Master masterReference;
    friend class juce::WeakReference<SendPresetWindow>;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SendPresetWindow)
};
