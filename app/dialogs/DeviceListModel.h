#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The rows of one device list of the device setup window: device names in the order they were
// added, white text on the list's see-through background, a selected row black on white.
class DeviceListModel : public juce::ListBoxModel
{
public:
    DeviceListModel() = default;

    void addDevice (const juce::String& name);
    // The name in the row, or the empty string for a row outside the names.
    juce::String getDeviceName (int row) const;

    int getNumRows() override;
    void paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected) override;

private:
    juce::StringArray devices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceListModel)
};
