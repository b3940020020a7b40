#pragma once

#include "dialogs/DeviceListModel.h"
#include "looks/CustomLook.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The content of the device setup window: the input and output device lists on blue panels
// under their captions, and "OK", "Cancel" and "Apply". Devices are matched by exact name.
class DeviceManagerComponent : public juce::Component
{
public:
    // The window hears the three buttons.
    explicit DeviceManagerComponent (juce::Button::Listener* window);
    ~DeviceManagerComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void addInputDevice (const juce::String& name);
    void addOutputDevice (const juce::String& name);
    // Makes both lists show the names added so far.
    void updateDeviceLists();

    // Selects the last row of that name, deselecting the others; no such row leaves the
    // selection as it is.
    void selectInputDevice (const juce::String& name);
    void selectOutputDevice (const juce::String& name);
    // The name in the selected row, or the empty string when none is selected.
    juce::String getSelectedInputDevice();
    juce::String getSelectedOutputDevice();

private:
    juce::TextButton okButton { "OK" };
    juce::TextButton applyButton { "Apply" };
    juce::TextButton cancelButton { "Cancel" };
    juce::Image backgroundImage;
    juce::Image panelImage;
    DeviceListModel inputModel;
    DeviceListModel outputModel;
    juce::ListBox inputList;
    juce::ListBox outputList;
    CustomLook look;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceManagerComponent)
};
