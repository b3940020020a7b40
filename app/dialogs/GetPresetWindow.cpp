/*
 * Shows the dialog and turns a press of "Get" into one request to the engine.
 */
#include "dialogs/GetPresetWindow.h"
#include "dialogs/PresetSlotDialog.h"

GetPresetWindow::GetPresetWindow (ZUEditorEngine::Ptr editorEngine)
    : juce::ResizableWindow (title, true),
      engine (std::move (editorEngine))
{
    content = std::make_unique<GetPresetComponent> (this);
    PresetSlotDialog::show (*this, *content);
}

GetPresetWindow::~GetPresetWindow()
{
    masterReference.clear();
    // Gives up this window's hold on the engine before the content goes.
    engine = nullptr;
    clearContentComponent();
    content.reset();
}

void GetPresetWindow::buttonClicked (juce::Button* button)
{
    const auto name = button->getName();

    if (name == "Get")
    {
        // The list counts slots from 1 and the engine from 0: slot 24 is requested as 23.
        engine->getPresetFromHardware ((juce::uint8) (content->getSelectedSlot() - 1));
        delete this;
    }
    else if (name == "Cancel")
    {
        delete this;
    }
}

void GetPresetWindow::userTriedToCloseWindow()
{
    // JUCE uses nothing of the window after this call.
    delete this;
}
