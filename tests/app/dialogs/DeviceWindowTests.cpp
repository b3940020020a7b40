// The device setup window on the display against virtual MIDI devices: the lists as the port set
// lists them, the manager's ports selected, "OK", "Apply" and "Cancel" as the user presses them,
// and the drawn window at its captions and rows.

#include "dialogs/DeviceManagerWindow.h"

#include "DisplayTest.h"
#include "Pixels.h"
#include "ResourceTable.h"
#include "VirtualMidiPortSet.h"

#include <gtest/gtest.h>

namespace
{
    const juce::String title = "ZU49 Editor Device Manager";
    const juce::Colour white (0xffffffff), black (0xff000000);
}

class DeviceWindowTest : public DisplayTest
{
protected:
    // Runs before the members are destroyed, so a window still open goes while the manager it was
    // given exists. After "OK" or "Cancel" the reference is null and nothing is deleted.
    ~DeviceWindowTest() override { delete window.get(); }

    // The devices a test plugs in, each an input and an output of the name.
    void plugIn (std::initializer_list<const char*> names)
    {
        for (auto name : names)
        {
            // Identifiers tell devices apart where names do not: with "Keys", "Twin", "Twin"
            // plugged in, inputs[2] is the second twin. The index also matches the device's row as
            // long as none has been removed.
            inputs.add (ports.addInputDevice (name));
            outputs.add (ports.addOutputDevice (name, nullptr));
        }
    }

    void open()
    {
        window = new DeviceManagerWindow (title, manager);
        ASSERT_TRUE (pumpUntil ([this] { return window != nullptr && window->isShowing(); }));
    }

    // The devices plugged in, the manager's ports chosen by name ("" for none), and the window open.
    void openWith (std::initializer_list<const char*> names, const char* input, const char* output)
    {
        // The order matters: the devices must exist before the manager is asked for them by name,
        // and the ports must be chosen before the window opens for it to show them selected.
        plugIn (names);
        manager.setInputDevice (input);
        manager.setOutputDevice (output);
        open();
    }

    juce::ListBox& list (const char* name)
    {
        auto* found = find<juce::ListBox> (*window, name);
        EXPECT_NE (found, nullptr) << name;
        return *found;
    }

    juce::StringArray rowsOf (const char* name)
    {
        auto& l = list (name);
        // The cast to a reference throws if the list has some other model, so a wrong type fails
        // the test instead of giving empty rows.
        auto& model = dynamic_cast<DeviceListModel&> (*l.getModel());
        juce::StringArray rows;
        for (int row = 0; row < model.getNumRows(); ++row)
            rows.add (model.getDeviceName (row));
        return rows;
    }

    // Gives -1 when no row is selected.
    int selectedRow (const char* name) { return list (name).getSelectedRow (0); }

    // Compares names alone. A name can outlast its device, so tests that care whether a port is
    // open ask the manager or the port set as well.
    void expectPortNames (const char* input, const char* output)
    {
        EXPECT_EQ (manager.getInputDeviceName(), input);
        EXPECT_EQ (manager.getOutputDeviceName(), output);
    }

    void clickRow (const char* listName, int row)
    {
        auto& l = list (listName);
        // With true, the row's position is relative to the list box itself, which is the space the
        // click's point is given in.
        clickAt (l, l.getRowPosition (row, true).getCentre());
    }

    void clickRows (int inputRow, int outputRow)
    {
        clickRow ("Input Devices", inputRow);
        clickRow ("Output Devices", outputRow);
    }

    // Pressing "OK" or "Cancel" deletes the window and the button with it, so callers check the
    // weak reference next before touching the window again. "Apply" leaves it open.
    void press (const char* buttonName)
    {
        auto* button = find<juce::Button> (*window, buttonName);
        ASSERT_NE (button, nullptr) << buttonName;
        click (*button);
    }

    // Declared before the manager, which holds on to it: members are built in this order and
    // destroyed in reverse, so the port set outlives the manager.
    VirtualMidiPortSet ports;
    MidiManager manager { ports };
    juce::StringArray inputs, outputs;   // identifiers, in the order plugged in
    juce::WeakReference<DeviceManagerWindow> window;
};

TEST_F (DeviceWindowTest, IsAFixedWindowWithATitleBarOnly)
{
    open();
    EXPECT_EQ (window->getName(), title);
    expectTitleBarOnly (*window);
    EXPECT_EQ (window->getContentComponent()->getBounds(), juce::Rectangle<int> (0, 0, 360, 425));
    expectCentredOnScreen (*window);
}

TEST_F (DeviceWindowTest, OpensWithTheChosenPortsSelectedAndCancelLeavesThemAlone)
{
    openWith ({ "Keys", "Synth", "Pads" }, "Synth", "Pads");
    EXPECT_EQ (rowsOf ("Input Devices"), juce::StringArray ("Keys", "Synth", "Pads"));
    EXPECT_EQ (rowsOf ("Output Devices"), juce::StringArray ("Keys", "Synth", "Pads"));
    EXPECT_EQ (selectedRow ("Input Devices"), 1);
    EXPECT_EQ (selectedRow ("Output Devices"), 2);

    // Moves the selection in the list alone. The manager must still name "Synth" after "Cancel",
    // and the empty close log shows that no port was closed on the way.
    clickRow ("Input Devices", 0);
    EXPECT_EQ (selectedRow ("Input Devices"), 0);
    press ("Cancel");

    EXPECT_EQ (window.get(), nullptr);
    expectPortNames ("Synth", "Pads");
    EXPECT_TRUE (ports.getCloseLog().isEmpty());
}

TEST_F (DeviceWindowTest, OkWithTheOpenPortsSelectedOpensNothingAgain)
{
    openWith ({ "Keys", "Synth" }, "Keys", "Synth");
    press ("OK");

    EXPECT_EQ (window.get(), nullptr);
    // The single attempt is the one openWith made through the manager; a second would mean that
    // "OK" had reopened a port already in use.
    EXPECT_EQ (ports.getOpenAttempts (inputs[0]), 1);
    EXPECT_EQ (ports.getOpenAttempts (outputs[1]), 1);
    EXPECT_TRUE (ports.getCloseLog().isEmpty());
}

TEST_F (DeviceWindowTest, ChosenRowsBecomeThePortsOnOk)
{
    plugIn ({ "Keys", "Synth" });
    open();
    EXPECT_EQ (selectedRow ("Input Devices"), -1);   // nothing chosen yet
    EXPECT_EQ (selectedRow ("Output Devices"), -1);

    // Row 1 of the inputs is "Synth" and row 0 of the outputs is "Keys", so a mix-up of the two
    // lists would show in the names below.
    clickRows (1, 0);
    press ("OK");

    EXPECT_EQ (window.get(), nullptr);
    expectPortNames ("Synth", "Keys");
    EXPECT_EQ (ports.getOpenPortCount (inputs[1]), 1);
    EXPECT_EQ (ports.getOpenPortCount (outputs[0]), 1);
}

TEST_F (DeviceWindowTest, OfTwoDevicesWithOneNameTheLaterRowIsSelected)
{
    // Rows 1 and 2 both match the name. The later one is selected, and the count shows that the
    // earlier one is not selected with it.
    openWith ({ "Keys", "Twin", "Twin" }, "Twin", "Twin");
    EXPECT_EQ (selectedRow ("Input Devices"), 2);
    EXPECT_EQ (selectedRow ("Output Devices"), 2);
    EXPECT_EQ (list ("Input Devices").getNumSelectedRows(), 1);
}

TEST_F (DeviceWindowTest, WithNoDevicesBothListsAreEmptyAndOkChangesNothing)
{
    open();
    EXPECT_TRUE (rowsOf ("Input Devices").isEmpty());
    EXPECT_TRUE (rowsOf ("Output Devices").isEmpty());

    press ("OK");
    EXPECT_EQ (window.get(), nullptr);
    expectPortNames ("", "");
    EXPECT_FALSE (manager.isInputOpen());
    EXPECT_FALSE (manager.isOutputOpen());
}

TEST_F (DeviceWindowTest, PortWhoseDeviceIsGoneIsNotSelectedAndApplyingKeepsItsName)
{
    plugIn ({ "Keys", "Synth" });
    manager.setInputDevice ("Keys");
    // Removed after the manager has chosen it and before the window opens, so the list holds
    // "Synth" alone and the manager's name matches no row.
    ports.removeDevice (inputs[0]);

    open();
    EXPECT_EQ (rowsOf ("Input Devices"), juce::StringArray ("Synth"));
    EXPECT_EQ (selectedRow ("Input Devices"), -1);

    press ("Apply");
    EXPECT_EQ (manager.getInputDeviceName(), "Keys");   // comes back when the device does
}

TEST_F (DeviceWindowTest, DeviceThatVanishesBeforeOkLeavesThePortAsItWas)
{
    openWith ({ "Keys", "Synth" }, "Keys", "Keys");
    clickRows (1, 1);
    // The rows were clicked while "Synth" was still there, so "OK" asks for devices that have
    // gone. The empty close log shows that the "Keys" ports stayed open throughout, not closed and
    // opened again.
    ports.removeDevice (inputs[1]);
    ports.removeDevice (outputs[1]);
    press ("OK");

    EXPECT_EQ (window.get(), nullptr);
    expectPortNames ("Keys", "Keys");
    EXPECT_TRUE (manager.isInputOpen());
    EXPECT_TRUE (manager.isOutputOpen());
    EXPECT_TRUE (ports.getCloseLog().isEmpty());
}

TEST_F (DeviceWindowTest, ApplyThenCancelKeepsTheAppliedPorts)
{
    openWith ({ "Keys", "Synth" }, "Keys", "Keys");
    clickRows (1, 1);
    press ("Apply");

    ASSERT_NE (window.get(), nullptr);
    expectPortNames ("Synth", "Synth");

    // A choice made after "Apply": "Cancel" drops this one but does not bring back "Keys", the
    // port from before the window opened.
    clickRow ("Input Devices", 0);
    press ("Cancel");
    EXPECT_EQ (window.get(), nullptr);
    expectPortNames ("Synth", "Synth");
    EXPECT_EQ (ports.getOpenPortCount (inputs[1]), 1);
    EXPECT_EQ (ports.getOpenPortCount (outputs[1]), 1);
}

TEST_F (DeviceWindowTest, ChildrenKeepTheirPlacesWhateverTheContentsSize)
{
    open();
    auto* content = window->getContentComponent();

    const struct { const char* name; juce::Rectangle<int> bounds; } children[] = {
        { "OK",             { 16, 381, 72, 32 } },
        { "Cancel",         { 120, 381, 88, 30 } },
        { "Apply",          { 248, 381, 88, 30 } },
        { "Input Devices",  { 15, 69, 327, 123 } },
        { "Output Devices", { 15, 240, 327, 123 } },
    };

    // The window's own size, a larger one, and one so small that the buttons at y 381 lie outside
    // the content. A layout that followed the size would move the children in at least one of
    // them.
    for (auto size : { juce::Point<int> (360, 425), juce::Point<int> (500, 600), juce::Point<int> (200, 100) })
    {
        content->setSize (size.x, size.y);
        // Checked first because getChildComponent gives null for an index past the end, which the
        // loop would then use.
        ASSERT_EQ (content->getNumChildComponents(), 5);
        for (int i = 0; i < 5; ++i)
        {
            auto* child = content->getChildComponent (i);   // in the order they were added
            EXPECT_EQ (child->getName(), children[i].name);
            EXPECT_EQ (child->getBounds(), children[i].bounds) << children[i].name << " at " << size.toString();
        }
    }
}

TEST_F (DeviceWindowTest, DrawsCaptionsPanelsAndRows)
{
    // Just the input is chosen, so one picture shows a list with a selected row and a list
    // without.
    plugIn ({ "Keys", "Synth" });
    manager.setInputDevice ("Keys");
    open();

    auto* content = window->getContentComponent();
    const auto image = content->createComponentSnapshot (content->getLocalBounds());
    const auto panel = ResourceTable::getImage (28);

    // Black caption text in its box, and none just right of it.
    for (auto box : { juce::Rectangle<int> (25, 44, 41, 18), juce::Rectangle<int> (23, 214, 57, 15) })
        EXPECT_TRUE (Pixels::contains (image, black, box, 60)) << box.toString();
    EXPECT_FALSE (Pixels::contains (image, black, { 90, 44, 60, 18 }, 60));

    // Row 0 of the input list, selected: white from end to end, black text at its left.
    const auto list = juce::Rectangle<int> (15, 69, 327, 123);
    // Rows are 22 pixels high, so row 0 covers y 69 to 90 and row 1 starts at 91.
    const auto selectedRowArea = juce::Rectangle<int> (list.getX(), list.getY(), list.getWidth(), 22);
    // The point is (322, 80), 20 pixels in from the right end and well clear of a short name, so
    // it shows the row's background.
    EXPECT_EQ (image.getPixelAt (selectedRowArea.getRight() - 20, selectedRowArea.getCentreY()), white);
    EXPECT_TRUE (Pixels::contains (image, black, selectedRowArea.withWidth (60), 60));

    // Row 1, not selected: the panel shows through, with white text at its left.
    const auto unselectedRowArea = selectedRowArea.translated (0, 22);
    const auto beside = juce::Point<int> (unselectedRowArea.getRight() - 20, unselectedRowArea.getCentreY());
    // The input panel is drawn at (15, 60), so the point (322, 102) of the window must match the
    // point (307, 42) of the panel's picture.
    EXPECT_EQ (image.getPixelAt (beside.x, beside.y), panel.getPixelAt (beside.x - 15, beside.y - 60));
    EXPECT_TRUE (Pixels::contains (image, white, unselectedRowArea.withWidth (60), 40));
    EXPECT_FALSE (Pixels::contains (image, black, unselectedRowArea.withWidth (60), 60));

    // The output list has no row selected; its panel is drawn 228 down.
    EXPECT_EQ (image.getPixelAt (200, 300), panel.getPixelAt (185, 72));
    // This is where row 0 of the output list lies. Black here would be the text of a selected row,
    // as unselected names are drawn in white.
    EXPECT_FALSE (Pixels::contains (image, black, { 15, 240, 327, 22 }, 60));
}
