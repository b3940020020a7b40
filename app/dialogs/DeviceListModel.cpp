/*
 * Keeps device names in an array whose index is the list's row number, for lookup and painting
 * alike.
 */
#include "dialogs/DeviceListModel.h"

void DeviceListModel::addDevice (const juce::String& name)
{
    devices.add (name);
}

juce::String DeviceListModel::getDeviceName (int row) const
{
    return devices[row];
}

int DeviceListModel::getNumRows()
{
    return devices.size();
}

void DeviceListModel::paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    if (rowIsSelected)
    {
        g.fillAll (juce::Colour (0xffffffff));
        g.setColour (juce::Colour (0xff000000));
    }
    else
    {
        g.setColour (juce::Colour (0xffffffff));
    }

    // The text scales with the row: a row 20 pixels high gets a font height of 14.
    g.setFont ((float) height * 0.7f);
    g.drawText (getDeviceName (rowNumber), 5, 0, width, height, juce::Justification::centredLeft, true);
}
