/*
 * Fills the device lists from the MIDI manager, marks its current ports and shows the window. The
 * choice goes back to the manager only through applySettings.
 */
#include "dialogs/DeviceManagerWindow.h"

#include "platform/NativeWindowHints.h"

DeviceManagerWindow::DeviceManagerWindow (const juce::String& title, MidiManager& manager)
    : juce::ResizableWindow (title, true),
      midiManager (manager)
{
    NativeWindowHints::setFixedStyle (*this, true);

    content = std::make_unique<DeviceManagerComponent> (this);

    // Through the manager's port set, the one it opens its ports from.
    for (const auto& name : midiManager.getInputDeviceNames())
        content->addInputDevice (name);
    for (const auto& name : midiManager.getOutputDeviceNames())
        content->addOutputDevice (name);

    content->updateDeviceLists();

    setContentNonOwned (content.get(), true);
    centreWithSize (360, 425);

    // Selecting has to follow updateDeviceLists, because a ListBox ignores rows beyond the count
    // it last read.
    content->selectInputDevice (midiManager.getInputDeviceName());
    content->selectOutputDevice (midiManager.getOutputDeviceName());

    setAlwaysOnTop (false);
    NativeWindowHints::prepareFixedWindow (*this, nullptr);
    setVisible (true);
    toFront (true);
}

DeviceManagerWindow::~DeviceManagerWindow()
{
    masterReference.clear();
    clearContentComponent();
    content.reset();
}

void DeviceManagerWindow::buttonClicked (juce::Button* button)
{
    // The names must match those the content gives its buttons; a button with another name does
    // nothing.
    const auto name = button->getName();

    if (name == "OK")
    {
        // The choice is read from the lists, so it is applied while the content still exists.
        applySettings();
        delete this;
    }
    else if (name == "Apply")
    {
        applySettings();
    }
    else if (name == "Cancel")
    {
        delete this;
    }
}

void DeviceManagerWindow::userTriedToCloseWindow()
{
    // JUCE uses nothing of the window after this call.
    delete this;
}

void DeviceManagerWindow::applySettings()
{
    // Both names come from the lists' selections, and an unselected list gives an empty one.
    midiManager.setInputDevice (content->getSelectedInputDevice());
    midiManager.setOutputDevice (content->getSelectedOutputDevice());
}
