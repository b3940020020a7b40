// A device list's rows drawn without a window: a selected row black on white, any other row
// white text on nothing, so that the panel behind the list shows.

#include "dialogs/DeviceListModel.h"

#include "Pixels.h"

#include <gtest/gtest.h>

namespace
{
    constexpr int rowWidth = 200, rowHeight = 22;

    juce::Image drawRow (DeviceListModel& model, int row, bool selected)
    {
        return Pixels::draw (rowWidth, rowHeight, [&] (juce::Graphics& g) { model.paintListBoxItem (row, g, rowWidth, rowHeight, selected); });
    }

    const juce::Rectangle<int> textArea { 5, 0, 80, rowHeight };
    const juce::Rectangle<int> beyondText { 150, 0, 50, rowHeight };
    const juce::Colour white (0xffffffff), black (0xff000000);
}

TEST (DeviceListModel, HasOneRowPerNameInTheOrderAdded)
{
    DeviceListModel model;
    EXPECT_EQ (model.getNumRows(), 0);

    for (auto name : { "Keys", "Synth", "Keys" })
        model.addDevice (name);

    EXPECT_EQ (model.getNumRows(), 3);
    EXPECT_EQ (model.getDeviceName (0), "Keys");
    EXPECT_EQ (model.getDeviceName (1), "Synth");
    EXPECT_EQ (model.getDeviceName (2), "Keys");
    EXPECT_EQ (model.getDeviceName (3), "");
}

TEST (DeviceListModel, SelectedRowIsBlackOnWhiteAnyOtherWhiteOnNothing)
{
    DeviceListModel model;
    model.addDevice ("Keys");

    const auto selected = drawRow (model, 0, true);
    EXPECT_EQ (selected.getPixelAt (170, 11), white);
    EXPECT_TRUE (Pixels::contains (selected, black, textArea, 40));

    const auto unselected = drawRow (model, 0, false);
    EXPECT_EQ (Pixels::maxAlpha (unselected, beyondText), 0);
    EXPECT_TRUE (Pixels::contains (unselected, white, textArea, 40));
    EXPECT_FALSE (Pixels::contains (unselected, black, textArea, 40));

    // The text starts 5 pixels in.
    EXPECT_EQ (Pixels::maxAlpha (unselected, { 0, 0, 5, rowHeight }), 0);
    EXPECT_GT (Pixels::maxAlpha (unselected, { 5, 0, 6, rowHeight }), 0);
}

TEST (DeviceListModel, RowOutsideTheNamesShowsNoText)
{
    DeviceListModel model;
    model.addDevice ("Keys");

    EXPECT_EQ (Pixels::maxAlpha (drawRow (model, 4, false), { 0, 0, rowWidth, rowHeight }), 0);
    EXPECT_TRUE (Pixels::same (drawRow (model, 4, true), Pixels::draw (rowWidth, rowHeight, [] (juce::Graphics& g) { g.fillAll (white); })));
}

TEST (DeviceListModel, LongNameEndsInAnEllipsisWithinTheRow)
{
    DeviceListModel model;
    model.addDevice ("A very long name of a MIDI device that no row could hold");
    const int narrow = 60;
    const auto image = Pixels::draw (narrow + 40, rowHeight, [&] (juce::Graphics& g) { model.paintListBoxItem (0, g, narrow, rowHeight, false); });

    // The box starts 5 pixels in and is as wide as the row, so the text may reach narrow + 5.
    EXPECT_EQ (Pixels::maxAlpha (image, { narrow + 6, 0, 34, rowHeight }), 0);
}
