#pragma once

#include "dialogs/DeviceManagerComponent.h"
#include "MidiManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Where the user picks the MIDI input and output by name. The lists show the devices present
// when the window opens, with the manager's current ports selected; "OK" and "Apply" hand the
// choice to the manager, "OK" and "Cancel" close the window. It deletes itself; its opener
// watches it through a weak reference only.
class DeviceManagerWindow : public juce::ResizableWindow,
                            public juce::Button::Listener
{
public:
    // Shows the window at once, not modal. The manager must outlive the window.
    DeviceManagerWindow (const juce::String& title, MidiManager& manager);
    ~DeviceManagerWindow() override;

    void buttonClicked (juce::Button* button) override;
    // The window manager's close button or key: as "Cancel".
    void userTriedToCloseWindow() override;

    // The input first, then the output; an empty choice leaves that port as it is.
    void applySettings();

private:
    MidiManager& midiManager;
    std::unique_ptr<DeviceManagerComponent> content;
    juce::WeakReference<DeviceManagerWindow>::Master masterReference;
    friend class juce::WeakReference<DeviceManagerWindow>;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceManagerWindow)
};
