// Which row of a device list a name selects: names match exactly, the last of several equal
// names wins, and a name in no row leaves the selection as it was.

#include "dialogs/DeviceManagerComponent.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    // One run of the test: the names put in both lists, the names then selected in turn, and the
    // device and row that must be selected at the end.
    struct SelectionCase
    {
        // Becomes the suffix of the test's name, so it must be unique and made of letters, digits
        // or underscores.
        const char* name;
        // Plain names: a static StringArray would outlive the leak detector's count.
        std::vector<const char*> devices;
        std::vector<const char*> selections;   // in the order asked for
        const char* expected;           // the selected device, "" for none
        // Counted from 0, with -1 for no selection, as juce::ListBox reports it.
        int expectedRow;
    };

    // Fills the listener argument of the component's constructor; no button is pressed here.
    struct NoWindow final : juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override {}
    };

    std::string nameOf (const ::testing::TestParamInfo<SelectionCase>& param) { return param.param.name; }

    const SelectionCase cases[] = {
        { "NothingAskedSelectsNothing",     { "Keys", "Synth" },         {},                     "",      -1 },
        { "ExactNameSelectsItsRow",         { "Keys", "Synth" },         { "Synth" },            "Synth", 1 },
        { "LaterOfTwoEqualNamesWins",       { "Twin", "Keys", "Twin" },  { "Twin" },             "Twin",  2 },
        { "OtherCaseMatchesNothing",        { "Keys", "Synth" },         { "keys" },             "",      -1 },
        { "UnlistedNameKeepsTheSelection",  { "Keys", "Synth" },         { "Keys", "Gone" },     "Keys",  0 },
        { "EmptyNameKeepsTheSelection",     { "Keys", "Synth" },         { "Synth", "" },        "Synth", 1 },
        { "NewerChoiceReplacesTheOlder",    { "Keys", "Synth" },         { "Synth", "Keys" },    "Keys",  0 },
        { "EmptyListSelectsNothing",        {},                          { "Keys" },             "",      -1 },
    };
}

class DeviceSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

// Both lists get the same names and the same selections, so one expected result serves for input
// and output.
TEST_P (DeviceSelectionTest, InputAndOutputListsAlike)
{
    const auto& c = GetParam();
    NoWindow window;
    DeviceManagerComponent content (&window);
    for (auto* device : c.devices)
    {
        content.addInputDevice (device);
        content.addOutputDevice (device);
    }
    // The names are in before the update and the selecting comes after it, since a JUCE list box
    // accepts a row only within the count it last took from its model.
    content.updateDeviceLists();

    // Each selection acts on what the one before left: "Keys" selects row 0, and "Gone" then
    // matches nothing, so row 0 stays.
    for (auto* name : c.selections)
    {
        content.selectInputDevice (name);
        content.selectOutputDevice (name);
    }

    EXPECT_EQ (content.getSelectedInputDevice(), c.expected);
    EXPECT_EQ (content.getSelectedOutputDevice(), c.expected);

    for (auto* listName : { "Input Devices", "Output Devices" })
    {
        juce::ListBox* list = nullptr;
        for (auto* child : content.getChildren())
            if (child->getName() == listName)
                list = dynamic_cast<juce::ListBox*> (child);
        ASSERT_NE (list, nullptr) << listName;
        EXPECT_EQ (list->getSelectedRow (0), c.expectedRow) << listName;
        // The count shows that a newer choice replaced the older one instead of joining it.
        EXPECT_EQ (list->getNumSelectedRows(), c.expectedRow < 0 ? 0 : 1) << listName;
    }
}

INSTANTIATE_TEST_SUITE_P (Names, DeviceSelectionTest, ::testing::ValuesIn (cases), nameOf);
