/*
 * Drives the parameter widgets against an engine in both directions: a dump goes in and the widget
 * is read, or the widget is set and the stored byte is read. Number boxes show the byte plus an
 * offset, and drop-down lists select the item whose id is the byte plus one. A report from the
 * engine reaches the widgets at once and a number box stores at once, but a list or a button acts
 * when the message loop runs, which is why pumpMessages() stands between a pick or click and its
 * check. The widgets are locals of the test bodies, so they go before the fixture does.
 */
#include "bindings/ControlToMidiControllerButton.h"
#include "bindings/DoubleParameterControllerComboBox.h"
#include "bindings/DoubleParamterControllerNumberBox.h"
#include "EngineTest.h"
#include "RecordingListeners.h"
#include "bindings/SingleParameterControllerComboBox.h"
#include "bindings/SingleParameterControllerNumberBox.h"
#include "bindings/TransportControllerComboBox.h"
#include "bindings/TransportControllerNumberBox.h"

#include <gtest/gtest.h>

namespace
{
    class ControllerTest : public EngineTest, public ::testing::Test
    {
    protected:
        static juce::StringArray items (int count)
        {
            juce::StringArray result;
            // Texts count from 1, as the item ids do, so text and id agree: byte 5 selects id 6,
            // whose text is "6".
            for (int i = 1; i <= count; ++i)
                result.add (juce::String (i));
            return result;
        }

        // What a user's pick in the list's menu does.
        static void pick (ComboBoxWithLabel& widget, int itemId)
        {
            // setSelectedId() notifies asynchronously by default, so the controller, and with it
            // the model, hears nothing until messages are pumped.
            widget.comboBox->setSelectedId (itemId);
        }
    };

    // Positions count from the first data byte. A whole dump has ten bytes in front of that, so a
    // test that edits a dump itself adds 10 to these.
    constexpr int keybedChannel = DataPosition::keybed + 2;
    constexpr int keybedTranspose = DataPosition::keybed;
    constexpr int splitMode = DataPosition::keybed + 4;
    constexpr int gate = DataPosition::rollMode + 2;
    constexpr int swing = DataPosition::rollMode + 3;
}

//==============================================================================
TEST_F (ControllerTest, NumberBoxesShowTheStoredByteWithTheirDisplayOffset)
{
    // The last three arguments are the lowest and highest shown value and the offset added to the
    // byte for display. The offset may be negative, as for the transposition.
    SingleParameterControllerNumberBox channel (engine, "Keybed MIDI Channel", ControlType::keybed, 1, 16, 1);
    SingleParameterControllerNumberBox transpose (engine, "Keybed Transpose", ControlType::keybed, -12, 12, -12);
    SingleParameterControllerNumberBox gateBox (engine, "Gate", ControlType::rollMode, 1, 99, 1);
    SingleParameterControllerNumberBox swingBox (engine, "Swing", ControlType::rollMode, 50, 74, 50);
    SingleParameterControllerNumberBox pressed (engine, "Pressed", ControlType::sustain, 0, 127, 0);

    // Before any dump each box shows its minimum.
    EXPECT_EQ (channel.numberBox->getValue(), 1.0);
    EXPECT_EQ (transpose.numberBox->getValue(), -12.0);

    // The boxes follow within this call, without pumping. Shown is byte plus offset: 12 - 12 = 0
    // for the transposition, 49 + 1 = 50 for the gate, 0 + 50 = 50 for the swing.
    engine->loadPresetData (defaultPresetDump());
    EXPECT_EQ (channel.numberBox->getValue(), 1.0);      // byte 0
    EXPECT_EQ (transpose.numberBox->getValue(), 0.0);    // byte 12
    EXPECT_EQ (gateBox.numberBox->getValue(), 50.0);     // byte 49
    EXPECT_EQ (swingBox.numberBox->getValue(), 50.0);    // byte 0
    EXPECT_EQ (pressed.numberBox->getValue(), 127.0);

    applyDefaultWith (keybedChannel, 3);
    EXPECT_EQ (channel.numberBox->getValue(), 4.0);

    // Byte 0 is the lowest transposition, 0 + (-12) = -12: the sign lives in the offset and the
    // byte stays unsigned.
    applyDefaultWith (keybedTranspose, 0);
    EXPECT_EQ (transpose.numberBox->getValue(), -12.0);
}

TEST_F (ControllerTest, NumberBoxValuesAreStoredWithoutTheirOffset)
{
    SingleParameterControllerNumberBox channel (engine, "Keybed MIDI Channel", ControlType::keybed, 1, 16, 1);
    SingleParameterControllerNumberBox transpose (engine, "Keybed Transpose", ControlType::keybed, -12, 12, -12);
    SingleParameterControllerNumberBox swingBox (engine, "Swing", ControlType::rollMode, 50, 74, 50);

    // The element boxes of the knob, pad and switch pages too.
    DoubleParamterControllerNumberBox knobChannel (engine, "MIDI Channel", 11, ControlType::knobs, 1, 16, 1);
    // The number after the name is the element's index, the same one DataPosition takes in the
    // checks below.
    DoubleParamterControllerNumberBox padCurve (engine, "Curve", 15, ControlType::pads, 1, 8, 1);
    DoubleParamterControllerNumberBox switchChannel (engine, "MIDI Channel", 35, ControlType::switches, 1, 16, 1);

    // All but the last value are the top of their box's range, where a missing subtraction would
    // store a byte that is off by the whole offset: 16 must become 15, and 74 must become 24.
    channel.numberBox->setValue (16, true);
    transpose.numberBox->setValue (12, true);
    swingBox.numberBox->setValue (74, true);
    knobChannel.numberBox->setValue (16, true);
    padCurve.numberBox->setValue (8, true);
    switchChannel.numberBox->setValue (9, true);

    // Read without pumping, because a number box stores before setValue() returns. The negative
    // offset adds on the way in: 12 - (-12) = 24.
    EXPECT_EQ (storedByte (keybedChannel), 15);
    EXPECT_EQ (storedByte (keybedTranspose), 24);
    EXPECT_EQ (storedByte (swing), 24);
    EXPECT_EQ (storedByte (DataPosition::knob (11) + 4), 15);
    EXPECT_EQ (storedByte (DataPosition::pad (15) + 3), 7);
    EXPECT_EQ (storedByte (DataPosition::layout.switchAt (35) + 4), 8);

    // Refused by the box (below its minimum): nothing reaches the model.
    channel.numberBox->setValue (0, true);
    // The refused value leaves the box at 16 too, so box and model still agree.
    EXPECT_EQ (channel.numberBox->getValue(), 16.0);
    EXPECT_EQ (storedByte (keybedChannel), 15);
}

TEST_F (ControllerTest, StoredByteIsTheLowEightBitsOfTheShownValueLessTheOffset)
{
    // A shown value below the offset wraps round to a byte the engine refuses.
    SingleParameterControllerNumberBox channel (engine, "Keybed MIDI Channel", ControlType::keybed, 0, 16, 1);
    // The box lets 0 through because its own minimum is 0, below the offset, so the check that
    // refuses the result is the engine's and not the box's.
    channel.numberBox->setValue (0, true);    // 0 - 1 = -1, stored as 255: above 15, refused
    EXPECT_EQ (storedByte (keybedChannel), 0);

    // One that wraps round into the limits is stored.
    SingleParameterControllerNumberBox cc (engine, "CC", ControlType::sustain, 0, 300, 0);
    cc.numberBox->setValue (300, true);       // 300 & 0xff = 44
    // The upper bits are gone before the limits are applied, so 300, too large for a byte, is
    // accepted as 44.
    EXPECT_EQ (storedByte (DataPosition::sustain), 44);

    SingleParameterControllerNumberBox released (engine, "Released", ControlType::sustain, -300, 0, 0);
    released.numberBox->setValue (-255, true);   // -255 & 0xff = 1
    EXPECT_EQ (storedByte (DataPosition::sustain + 2), 1);
}

TEST_F (ControllerTest, AValueAboveTheModelsMaximumIsRefusedWhileTheBoxKeepsIt)
{
    SingleParameterControllerNumberBox splitPoint (engine, "Split Point", ControlType::keybed, 1, 60, 1);
    // Less the offset this is 54: within the box's own range, but above what the engine takes for
    // this parameter.
    splitPoint.numberBox->setValue (55, true);

    // The engine sends no correction after a refusal, so box and model differ until the byte is
    // reported again.
    EXPECT_EQ (splitPoint.numberBox->getValue(), 55.0);
    EXPECT_EQ (storedByte (DataPosition::keybed + 5), 0);
}

TEST_F (ControllerTest, ModelValueOutsideTheBoxsLimitsIsNeitherShownNorWrittenBack)
{
    DoubleParamterControllerNumberBox max (engine, "Max", 0, ControlType::knobs, 0, 127, 0);
    engine->loadPresetData (defaultPresetDump());
    ASSERT_EQ (max.numberBox->getValue(), 127.0);

    // A dump is stored as it comes, even with a byte this box could not show. The box refuses 200
    // as above its 127 and keeps its former value. It must not send that 127 to the model either,
    // or merely showing a preset would change it.
    applyDefaultWith (DataPosition::knob (0) + 3, 200);

    EXPECT_EQ (max.numberBox->getValue(), 127.0);
    EXPECT_EQ (storedByte (DataPosition::knob (0) + 3), 200);
}

TEST_F (ControllerTest, EchoOfAModelValueLeavesTheModelAsReported)
{
    SingleParameterControllerNumberBox channel (engine, "Keybed MIDI Channel", ControlType::keybed, 1, 16, 1);
    SingleParameterControllerNumberBox transpose (engine, "Keybed Transpose", ControlType::keybed, -12, 12, -12);
    SingleParameterControllerComboBox mode (engine, "Split Mode", ControlType::keybed, { "Off", "On" }, nullptr);

    // Bytes that make both number boxes move, so that a box which wrote back a wrong value would
    // show up in the comparison.
    auto dump = defaultPresetDump();
    dump.set (10 + keybedChannel, 9);
    dump.set (10 + keybedTranspose, 3);
    engine->loadPresetData (dump);
    // The list reports only now; a comparison made earlier would miss what it writes.
    pumpMessages();

    const auto data = engine->createPresetDump (0);
    // Compares the 385 data bytes at indices 10 to 394 and leaves out what stands before and after
    // them.
    for (int i = 10; i < 395; ++i)
        EXPECT_EQ (data[i], dump[i]) << "data position " << i - 10;
}

//==============================================================================
TEST_F (ControllerTest, ListsShowTheStoredByteAsItemValuePlusOneAndStoreAPick)
{
    // The item's place decides, not its text: byte 0 selects id 1, "On", and byte 1 selects id 2,
    // "Off".
    SingleParameterControllerComboBox mode (engine, "Split Mode", ControlType::keybed, { "On", "Off" }, nullptr);
    engine->loadPresetData (defaultPresetDump());     // "Split Mode" 1
    pumpMessages();
    EXPECT_EQ (mode.comboBox->getText(), "Off");
    EXPECT_EQ (storedByte (splitMode), 1);

    // Id 1 is stored as 1 - 1 = 0.
    pick (mode, 1);
    EXPECT_EQ (storedByte (splitMode), 1);            // later, not at once
    pumpMessages();
    EXPECT_EQ (storedByte (splitMode), 0);
}

TEST_F (ControllerTest, ListWithoutAnItemForTheModelValueShowsNothingAndTheModelKeepsIt)
{
    SingleParameterControllerComboBox mode (engine, "Split Mode", ControlType::keybed, { "On", "Off" }, nullptr);
    // Lets the report queued when the list was built go first, so the one checked below comes from
    // the dump.
    pumpMessages();

    // Byte 5 asks for id 6, which a list of two items lacks, so the selection becomes 0, meaning
    // none.
    applyDefaultWith (splitMode, 5);
    EXPECT_EQ (mode.comboBox->getText(), juce::String());
    EXPECT_EQ (mode.comboBox->getSelectedId(), 0);

    pumpMessages();                                    // the report writes 255, which is refused
    // No selection gives 0 - 1 = -1, which is 255 in eight bits. Because the engine refuses that,
    // the preset keeps a byte the list cannot show.
    EXPECT_EQ (storedByte (splitMode), 5);
}

// A number box on the same byte stands for any write made in between, since its own writes
// are stored without a report.
TEST_F (ControllerTest, ListWritesBackItsSelectionWhenItReportsAndOnlyAfterAChange)
{
    SingleParameterControllerComboBox mode (engine, "Split Mode", ControlType::keybed, { "On", "Off" }, nullptr);
    SingleParameterControllerNumberBox writer (engine, "Split Mode", ControlType::keybed, 0, 1, 0);
    pumpMessages();

    applyDefaultWith (splitMode, 1);                   // the list moves to "Off"
    // Stored at once, while the list's report of its move to "Off" is still queued.
    writer.numberBox->setValue (0, true);
    EXPECT_EQ (storedByte (splitMode), 0);
    // The report takes the selection as it stands when it runs, id 2, and so overwrites the 0
    // written in between with 1.
    pumpMessages();
    EXPECT_EQ (storedByte (splitMode), 1);             // what the list shows when it reports

    // The dump sets the byte to 1 again, but the selection does not change, so no report is queued
    // and the writer's 0 stands.
    applyDefaultWith (splitMode, 1);                   // the list stays at "Off"
    writer.numberBox->setValue (0, true);
    pumpMessages();
    EXPECT_EQ (storedByte (splitMode), 0);
}

TEST_F (ControllerTest, ListWritesItsFirstSelectionUnlessADumpCameFirst)
{
    // The default preset is already applied: nothing reaches this list before the loop runs.
    SingleParameterControllerComboBox late (engine, "Split Mode", ControlType::keybed, { "On", "Off" }, nullptr);
    // A new list has its first item selected and a report of that queued, so running the loop
    // writes 1 - 1 = 0.
    pumpMessages();
    EXPECT_EQ (storedByte (splitMode), 0);

    // As on an editor page: built, then the preset applied in the same call.
    applyDefaultWith (splitMode, 1);
    // Lets the first list report the 1 it now shows, so that its report cannot mix with that of
    // the second list.
    pumpMessages();
    SingleParameterControllerComboBox onPage (engine, "Split Mode", ControlType::keybed, { "On", "Off" }, nullptr);
    // Moves the new list to id 2 before its queued report runs. The report then writes 1 and not
    // the 0 of the first item, so a preset must be applied before the loop runs again.
    engine->loadPresetData (defaultPresetDump());
    pumpMessages();
    EXPECT_EQ (onPage.comboBox->getText(), "Off");
    EXPECT_EQ (storedByte (splitMode), 1);
}

TEST_F (ControllerTest, ExtraListenerHearsAChangeBeforeTheController)
{
    // Declared before the list, so it outlives the list that calls it.
    RecordingComboBoxListener extra;
    std::vector<int> modelWhenHeard;
    // Samples the model from inside the callback, which shows whether the controller has stored
    // the change yet.
    extra.onChange = [&] { modelWhenHeard.push_back (storedByte (DataPosition::wheels)); };

    SingleParameterControllerComboBox channel (engine, "Pitch Wheel MIDI Channel", ControlType::wheels, items (17), &extra);
    engine->loadPresetData (defaultPresetDump());
    pumpMessages();
    // Building the list and loading byte 0 lead to a single report, of id 1.
    EXPECT_EQ (extra.heard, (std::vector<int> { 1 }));

    pick (channel, 5);
    pumpMessages();

    EXPECT_EQ (extra.heard, (std::vector<int> { 1, 5 }));
    // At the second report the list was already at id 5 but the model still held 0. The 4 arrives
    // when the controller's own turn comes.
    EXPECT_EQ (modelWhenHeard, (std::vector<int> { 0, 0 }));
    EXPECT_EQ (storedByte (DataPosition::wheels), 4);
}

TEST_F (ControllerTest, ReassignedParameterNameChangesWhatIsShownAndWrittenButNotTheLabel)
{
    constexpr int lowerChannel = DataPosition::keybed + 8;
    SingleParameterControllerComboBox channel (engine, "Keybed MIDI Channel", ControlType::keybed, items (16), nullptr);
    // The controller matches reports and addresses its writes by this name, so changing it points
    // the widget at another byte without a rebuild. The new byte is shown once a dump reports it.
    channel.parameterName = "Lower Keybed MIDI Channel";

    auto dump = defaultPresetDump();
    // Two different bytes tell the parameters apart: the old name would show "10", the new one
    // shows "6".
    dump.set (10 + keybedChannel, 9);
    dump.set (10 + lowerChannel, 5);
    engine->loadPresetData (dump);
    pumpMessages();
    EXPECT_EQ (channel.comboBox->getText(), "6");   // the report of the old name is ignored

    pick (channel, 3);
    pumpMessages();
    EXPECT_EQ (storedByte (lowerChannel), 2);
    EXPECT_EQ (storedByte (keybedChannel), 9);

    // Label and component name come from the constructor's argument and do not follow
    // parameterName.
    EXPECT_EQ (channel.label->getText(), "Keybed MIDI Channel");
    EXPECT_EQ (channel.comboBox->getName(), "Keybed MIDI Channel");
}

TEST_F (ControllerTest, NameThatIsNoneOfTheControlsIsNeverShown)
{
    // "Channel" is only part of a real parameter name. Names must match whole, so the box stays at
    // its initial 0 although byte 7 would fit its range.
    SingleParameterControllerNumberBox box (engine, "Channel", ControlType::keybed, 0, 127, 0);
    applyDefaultWith (keybedChannel, 7);
    EXPECT_EQ (box.numberBox->getValue(), 0.0);
}

//==============================================================================
TEST_F (ControllerTest, ElementControllersFollowOnlyTheirOwnElement)
{
    DoubleParamterControllerNumberBox knob3 (engine, "CC", 3, ControlType::knobs, 0, 127, 0);
    DoubleParamterControllerNumberBox knob4 (engine, "CC", 4, ControlType::knobs, 0, 127, 0);
    DoubleParamterControllerNumberBox wrapped (engine, "CC", 256 + 5, ControlType::knobs, 0, 127, 0);

    // The third box asks for index 261, and 261 - 256 = 5, so it shows the 25 of knob 5.
    engine->loadPresetData (defaultPresetDump());
    EXPECT_EQ (knob3.numberBox->getValue(), 23.0);
    EXPECT_EQ (knob4.numberBox->getValue(), 24.0);
    EXPECT_EQ (wrapped.numberBox->getValue(), 25.0);   // only the low 8 bits of the index count

    knob3.numberBox->setValue (99, true);
    EXPECT_EQ (storedByte (DataPosition::knob (3) + 1), 99);
    EXPECT_EQ (storedByte (DataPosition::knob (4) + 1), 24);
    EXPECT_EQ (knob4.numberBox->getValue(), 24.0);

    // applyDefaultWith() starts again from the default dump, so the 99 stored for knob 3 is gone
    // and its box is back at 23.
    applyDefaultWith (DataPosition::knob (4) + 1, 77);
    EXPECT_EQ (knob3.numberBox->getValue(), 23.0);
    EXPECT_EQ (knob4.numberBox->getValue(), 77.0);
}

TEST_F (ControllerTest, TwoWidgetsOfOneParameterDoNotFollowEachOther)
{
    DoubleParamterControllerNumberBox ccGroupMin (engine, "Min", 0, ControlType::knobs, 0, 127, 0);
    DoubleParamterControllerNumberBox aftertouchMin (engine, "Min", 0, ControlType::knobs, 0, 127, 0);

    // An edit in a number box is stored without a report, so a second widget on the same byte
    // keeps its old value.
    ccGroupMin.numberBox->setValue (10, true);

    EXPECT_EQ (storedByte (DataPosition::knob (0) + 2), 10);
    EXPECT_EQ (aftertouchMin.numberBox->getValue(), 0.0);

    // Loading the engine's own dump back makes it report the stored bytes, which brings the second
    // box up to date.
    engine->loadPresetData (engine->createPresetDump (0));
    EXPECT_EQ (aftertouchMin.numberBox->getValue(), 10.0);
}

TEST_F (ControllerTest, ElementListsStoreIntoTheirOwnElement)
{
    DoubleParameterControllerComboBox mode (engine, "Mode", 2, ControlType::pads, { "Note", "CC", "Program", "Bank" }, nullptr);
    engine->loadPresetData (defaultPresetDump());
    pumpMessages();

    // Id 3 is stored as 2 in the pad's first byte. The pads on either side are read as well, to
    // catch an index that is off by one.
    pick (mode, 3);
    pumpMessages();

    EXPECT_EQ (storedByte (DataPosition::pad (2)), 2);
    EXPECT_EQ (storedByte (DataPosition::pad (1)), 0);
    EXPECT_EQ (storedByte (DataPosition::pad (3)), 0);
}

TEST_F (ControllerTest, AliasNamesReadTheSameByteWithTheirOwnLimits)
{
    DoubleParamterControllerNumberBox curve (engine, "Curve", 0, ControlType::pads, 1, 8, 1);
    DoubleParamterControllerNumberBox toggleOff (engine, "Toggle Off", 0, ControlType::pads, 0, 127, 0);

    // Both boxes read this one byte: 6 + 1 = 7 with the offset of "Curve", plain 6 for "Toggle
    // Off".
    applyDefaultWith (DataPosition::pad (0) + 3, 6);
    EXPECT_EQ (curve.numberBox->getValue(), 7.0);
    EXPECT_EQ (toggleOff.numberBox->getValue(), 6.0);

    curve.numberBox->setValue (8, true);       // "Curve" 7: its maximum
    EXPECT_EQ (storedByte (DataPosition::pad (0) + 3), 7);
    // Limits go with the name and not with the byte: 100 is stored here although "Curve" stops at
    // 7.
    toggleOff.numberBox->setValue (100, true);
    EXPECT_EQ (storedByte (DataPosition::pad (0) + 3), 100);
}

//==============================================================================
TEST_F (ControllerTest, TransportControllersShowAndStoreTheByteAsItIs)
{
    // There is no offset argument. The index picks a pair of bytes, with the function first and
    // the CC number after it.
    TransportControllerNumberBox cc (engine, "CC", 2, 0, 127);
    TransportControllerComboBox function (engine, "Function", 5, { "Momentary", "Toggle" });

    engine->loadPresetData (defaultPresetDump());
    pumpMessages();
    EXPECT_EQ (cc.numberBox->getValue(), 118.0);
    EXPECT_EQ (function.comboBox->getText(), "Momentary");

    cc.numberBox->setValue (100, true);
    // For a list the plain byte still means the id less one, so 2 is stored as 1.
    pick (function, 2);
    pumpMessages();

    EXPECT_EQ (storedByte (DataPosition::transport + 2 * 2 + 1), 100);
    EXPECT_EQ (storedByte (DataPosition::transport + 2 * 5), 1);
    // The pairs just before the two edited ones keep their default bytes.
    EXPECT_EQ (storedByte (DataPosition::transport + 2 * 4), 0);
    EXPECT_EQ (storedByte (DataPosition::transport + 2 * 1 + 1), 117);
}

//==============================================================================
TEST_F (ControllerTest, MidiToDinSwitchStoresItsFlippedValueOnEachClick)
{
    ControlToMidiControllerButton knobs (engine, "Knobs Midi To DIN");
    constexpr int knobsFlag = DataPosition::midiToDin + 7;

    EXPECT_EQ (knobs.label->getText(), "MIDI to DIN");
    EXPECT_EQ (knobs.button->getName(), "Knobs Midi To DIN");
    EXPECT_EQ (knobs.button->getButtonText(), "OFF");

    engine->loadPresetData (defaultPresetDump());
    EXPECT_EQ (knobs.button->getButtonText(), "ON");

    // triggerClick() only posts the click, so the button flips when the loop runs.
    knobs.button->triggerClick();
    pumpMessages();
    EXPECT_EQ (knobs.button->getButtonText(), "OFF");
    EXPECT_EQ (storedByte (knobsFlag), 0);

    knobs.button->triggerClick();
    pumpMessages();
    EXPECT_EQ (knobs.button->getButtonText(), "ON");
    EXPECT_EQ (storedByte (knobsFlag), 1);
    // The flag after this one, which belongs to the pads, still has its default of 1.
    EXPECT_EQ (storedByte (knobsFlag + 1), 1);
}

TEST_F (ControllerTest, MidiToDinSwitchShowsModelValuesWithoutWritingBack)
{
    ControlToMidiControllerButton pads (engine, "Pads Midi To DIN");
    constexpr int padsFlag = DataPosition::midiToDin + 8;

    // 7 is shown as on. A button that wrote its state back would turn it into 1, so the byte is
    // read after the loop has run.
    applyDefaultWith (padsFlag, 7);
    pumpMessages();
    EXPECT_EQ (pads.button->getButtonText(), "ON");
    EXPECT_EQ (storedByte (padsFlag), 7);

    applyDefaultWith (padsFlag, 0);
    EXPECT_EQ (pads.button->getButtonText(), "OFF");
    EXPECT_FALSE (pads.button->getToggleState());
}

//==============================================================================
TEST_F (ControllerTest, DestroyedControllerIsToldNothingMore)
{
    // Held by pointer so that it can go while a second box on the same byte lives on.
    auto first = std::make_unique<SingleParameterControllerNumberBox> (engine, "Gate", ControlType::rollMode, 1, 99, 1);
    SingleParameterControllerNumberBox second (engine, "Gate", ControlType::rollMode, 1, 99, 1);
    first.reset();

    // A stale registration of the first box would make this report reach freed memory. The second
    // box must still get it: 20 + 1 = 21.
    applyDefaultWith (gate, 20);
    EXPECT_EQ (second.numberBox->getValue(), 21.0);
}

TEST_F (ControllerTest, ControllersKeepTheEngineAliveAndLeaveItsControlsFirst)
{
    ZUEditorEngine::Ptr own = makeZU49Engine (manager);
    // A plain pointer for reading the count, since another Ptr would raise it. It is valid only
    // while something else still holds the engine.
    juce::ReferenceCountedObject* const raw = own.get();

    auto box = std::make_unique<DoubleParamterControllerNumberBox> (own, "CC", 0, ControlType::knobs, 0, 127, 0);
    auto list = std::make_unique<TransportControllerComboBox> (own, "Function", 0, juce::StringArray { "A", "B" });
    auto button = std::make_unique<ControlToMidiControllerButton> (own, "Pads Midi To DIN");
    // One reference from own and one from each of the three controllers.
    EXPECT_EQ (raw->getReferenceCount(), 4);

    own = nullptr;
    EXPECT_EQ (raw->getReferenceCount(), 3);

    // The last controller to go deletes the engine; each must detach before that.
    box.reset();
    button.reset();
    list.reset();
    // Runs whatever the widgets left queued, now that they and their engine are gone.
    pumpMessages();
}
