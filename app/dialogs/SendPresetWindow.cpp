#include "dialogs/SendPresetWindow.h"
#include "dialogs/PresetSlotDialog.h"

SendPresetWindow::SendPresetWindow (ZUEditorEngine::Ptr editorEngine)
    : juce::ResizableWindow (title, true),
      engine (std::move (editorEngine))
{
    content = std::make_unique<SendPresetComponent> (this);
    PresetSlotDialog::show (*this, *content);
}

SendPresetWindow::~SendPresetWindow()
{
    masterReference.clear();
    engine = nullptr;
    clearContentComponent();
    content.reset();
}

void SendPresetWindow::buttonClicked (juce::Button* button)
{
    const auto name = button->getName();

    // Blocks for the whole write; a refused write has already been reported by the engine.
    if (name == "Send")
    {
        if (engine->sendPresetToHardware ((juce::uint8) (content->getSelectedSlot() - 1)))
            delete this;
    }
    else if (name == "Cancel")
    {
        delete this;
    }
}

void SendPresetWindow::userTriedToCloseWindow()
{
    // JUCE uses nothing of the window after this call.
    delete this;
}
