/*
 * Pins down how the controls store named parameters in bytes, limit them and announce them to
 * listeners. The first tests cover the behaviour shared through Control: single writes, loading
 * from a dump, and the order in which listeners hear of changes. A parameterised table then fixes
 * the maximum and byte index of names for each kind of control, and the last tests cover names
 * that share a byte and the full list of announcements. A recording listener serves as the
 * witness, since an announcement and a stored value can differ.
 */
#include "CaseName.h"
#include "ControlType.h"
#include "ZUControlsToMidiDin.h"
#include "ZUKeybed.h"
#include "ZUKnob.h"
#include "ZUPad.h"
#include "ZUPresetName.h"
#include "ZURollMode.h"
#include "ZUSustain.h"
#include "ZUSwitch.h"
#include "ZUTransport.h"
#include "ZUWheels.h"
#include "ZU49Product.h"

#include "RecordingControlListener.h"

#include <gtest/gtest.h>

namespace
{
    // Gives the position of a control's first byte in the dump, which the constructors take as
    // their argument.
    constexpr auto layout = ZU49Product::layout;
}

TEST (Control, SetParameterOutsideLimitsStoresNothingButStillNotifies)
{
    // The arguments are the dump offset, the highest split point and the highest octave, so 49
    // below is just one above the limit.
    ZUKeybed keybed (16, 48, 8);
    RecordingControlListener listener;
    keybed.addListener (&listener);

    keybed.setParameter ("Split Point", 49, true);
    EXPECT_EQ (keybed.getParameter ("Split Point"), 0);
    // The listener hears the refused 49, not the 0 that is still stored; a listener that needs the
    // real value has to read it back.
    EXPECT_EQ (listener.heard, (Announcements { { "Split Point", 49 } }));

    // The maximum itself is allowed.
    keybed.setParameter ("Split Point", 48, true);
    EXPECT_EQ (keybed.getParameter ("Split Point"), 48);
}

TEST (Control, SetParameterWithoutNotifyStoresSilently)
{
    ZUKnob knob (layout.knob (0));
    RecordingControlListener listener;
    knob.addListener (&listener);

    // The last argument chooses whether listeners are told; the value is stored either way.
    knob.setParameter ("CC", 64, false);

    EXPECT_EQ (knob.getParameter ("CC"), 64);
    EXPECT_TRUE (listener.heard.empty());
}

TEST (Control, UnknownNamesReadZeroStoreNothingAndAreStillAnnounced)
{
    ZUSustain sustain (51);
    RecordingControlListener listener;
    sustain.addListener (&listener);

    // Limits 0 to 0 for an unknown name: 0 passes the test, but there is no byte to store it in.
    sustain.setParameter ("Note", 0, true);
    // 5 fails the 0 to 0 limits where the 0 above passed, so the two calls are turned down at
    // different steps, yet both are announced.
    sustain.setParameter ("Note", 5, true);

    EXPECT_EQ (sustain.getBytes(), (juce::Array<juce::uint8> { 0, 0, 0, 0 }));
    EXPECT_EQ (sustain.getParameter ("Note"), 0);
    EXPECT_EQ (listener.heard, (Announcements { { "Note", 0 }, { "Note", 5 } }));
}

TEST (Control, ListenersAreAddedOnceAndNullIsIgnored)
{
    ZURollMode roll (30);
    RecordingControlListener listener;
    roll.addListener (&listener);
    roll.addListener (&listener);
    roll.addListener (nullptr);

    // One announcement after two registrations shows that the second was dropped.
    roll.setParameter ("Gate", 10, true);
    EXPECT_EQ (listener.heard.size(), 1u);

    roll.removeListener (nullptr);   // JUCE's list asserts on a null listener
    // The same value again still raises the count from 1 to 2: an announcement follows each
    // notifying write, not each change.
    roll.setParameter ("Gate", 10, true);
    EXPECT_EQ (listener.heard.size(), 2u);

    roll.removeListener (&listener);
    roll.setParameter ("Gate", 11, true);
    EXPECT_EQ (listener.heard.size(), 2u);
}

TEST (Control, LoadFromDumpTakesItsSliceWithoutLimitsAndAnnouncesEveryName)
{
    ZUPad pad (layout.pad (0));
    RecordingControlListener listener;
    pad.addListener (&listener);

    juce::Array<juce::uint8> data;
    // Everything outside the pad's slice stays 0, so reading from a wrong offset would show up in
    // the values.
    data.insertMultiple (0, 0, ZU49Product::dataLength);
    // Writes 1, 2, 3, 100, 5 into the pad's five bytes; the distinct values show which byte each
    // name reads.
    for (int i = 0; i < 5; ++i)
        data.set (layout.pad (0) + i, (juce::uint8) (i == 3 ? 100 : 1 + i));

    pad.loadFromDump (data);

    // "Curve" has the maximum 7, but a dump is taken as it is.
    EXPECT_EQ (pad.getParameter ("Curve"), 100);
    // Thirteen names read five bytes. "Note", "CC" and "Program" all give 2 from byte 1, the next
    // four names give 3 from byte 2, and "Curve" is one of four names that give the 100 in byte 3.
    EXPECT_EQ (listener.heard, (Announcements { { "Mode", 1 }, { "Note", 2 }, { "CC", 2 }, { "Program", 2 },
                                                 { "Fixed", 3 }, { "Toggle On", 3 }, { "Pressed", 3 }, { "Bank LSB", 3 },
                                                 { "Toggle Off", 100 }, { "Released", 100 }, { "Bank MSB", 100 },
                                                 { "Curve", 100 }, { "MIDI Channel", 5 } }));
}

TEST (Control, LoadFromShortDumpGivesZeroForMissingBytes)
{
    ZUControlsToMidiDin din (layout.controlsToMidiDin());
    RecordingControlListener listener;
    din.addListener (&listener);

    juce::Array<juce::uint8> data;
    data.insertMultiple (0, 1, 380);   // ends after the fifth flag
    din.loadFromDump (data);

    // The flags start at offset 375, so the 380 bytes cover 375 to 379 and the other five flags
    // read 0.
    EXPECT_EQ (din.getBytes(), (juce::Array<juce::uint8> { 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 }));
    // Missing bytes do not shorten the announcements. The ASSERT also protects the access to
    // element 9 below.
    ASSERT_EQ (listener.heard.size(), 10u);
    EXPECT_EQ (listener.heard[9], (Announcement { "Switches Midi To DIN", 0 }));
}

TEST (Control, ListenersAreToldNewestFirstAndEachNameBeforeTheNext)
{
    ZUTransport button (34);
    // Both listeners write to this one log, so it shows how their calls interleave and not just
    // what each one heard.
    std::vector<juce::String> order;

    struct Tagged final : Control::Listener
    {
        Tagged (std::vector<juce::String>& o, juce::String t) : log (o), tag (std::move (t)) {}
        void parameterChanged (juce::String name, int) override { log.push_back (tag + ":" + name); }
        std::vector<juce::String>& log;
        juce::String tag;
    } first (order, "first"), second (order, "second");

    button.addListener (&first);
    button.addListener (&second);
    // Two bytes under two names: both listeners hear "Function" before either hears "CC".
    button.setBytes ({ 1, 7 });

    EXPECT_EQ (order, (std::vector<juce::String> { "second:Function", "first:Function", "second:CC", "first:CC" }));
}

TEST (Control, ListenerWritingBackDuringAnAnnouncementIsStoredAndLaterNamesReadAfresh)
{
    ZUSwitch sw (layout.switchAt (0));

    // Rewrites byte 1 under "CC" as soon as "Mode" is announced; "Program" shares that byte.
    struct WritesBack final : Control::Listener
    {
        explicit WritesBack (ZUSwitch& s) : control (s) {}
        void parameterChanged (juce::String name, int value) override
        {
            heard.push_back ({ name, value });
            // Writes without notifying, so no nested announcement lands in the middle of the
            // sequence being recorded.
            if (name == "Mode")
                control.setParameter ("CC", 99, false);
        }
        ZUSwitch& control;
        Announcements heard;
    } listener (sw);

    sw.addListener (&listener);
    // Byte 1 arrives as 10, but the listener replaces it with 99 while "Mode" is announced. The
    // names that follow are read from the stored bytes at their turn, so "CC" and "Program" are
    // heard as 99.
    sw.setBytes ({ 2, 10, 20, 30, 4 });

    EXPECT_EQ (sw.getParameter ("CC"), 99);
    // Ten is one announcement for each of the switch's names, so the silent write added none.
    ASSERT_EQ (listener.heard.size(), 10u);
    EXPECT_EQ (listener.heard[1], (Announcement { "CC", 99 }));
    EXPECT_EQ (listener.heard[2], (Announcement { "Program", 99 }));
}

//==============================================================================
struct LimitCase
{
    const char* kind;
    // A factory rather than a control: gtest copies the parameters, which a unique_ptr would not
    // allow, and each case gets a fresh control.
    std::function<std::unique_ptr<Control>()> make;
    juce::String name;
    int maximum;
    // The byte within the control, counted from its own first byte, or -1 for a name the kind does
    // not have.
    int index;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of LimitCase;
// it makes a failure show the kind and name.
void PrintTo (const LimitCase& c, std::ostream* os) { *os << c.kind << " \"" << c.name << "\""; }

class ControlKindLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P (ControlKindLimits, MaximumAndByteOfEachName)
{
    const auto& c = GetParam();
    auto control = c.make();

    // The minimum is 0 for every row, including the names a kind does not know, so the table has
    // no column for it.
    EXPECT_EQ (control->getMinValue (c.name), 0) << c.kind << " " << c.name;
    EXPECT_EQ (control->getMaxValue (c.name), c.maximum) << c.kind << " " << c.name;
    EXPECT_EQ (control->getParameterIndex (c.name), c.index) << c.kind << " " << c.name;
}

static std::function<std::unique_ptr<Control>()> makeKeybed (int maxSplit, int maxOctave)
{
    // Captures by value, because the factory runs long after this function has returned. The
    // offset 16 plays no part in limits or indexes.
    return [=] { return std::make_unique<ZUKeybed> (16, (juce::uint8) maxSplit, (juce::uint8) maxOctave); };
}

template <typename Kind>
static std::function<std::unique_ptr<Control>()> make() { return [] { return std::make_unique<Kind> (0); }; }

// Separate from the template above because the preset name takes no offset.
static std::function<std::unique_ptr<Control>()> makeName() { return [] { return std::make_unique<ZUPresetName>(); }; }

// Maximum and index are independent: "Not A Name" has the maximum 127 and "Octave Curve" has 8,
// though both have index -1. A nonzero maximum therefore does not prove that a name exists. Names
// that share a byte repeat its index, as "Note", "CC" and "Program" do for the pad.
INSTANTIATE_TEST_SUITE_P (AllKinds, ControlKindLimits, ::testing::Values (
    LimitCase { "name", makeName(), "Preset Name 1", 127, 0 },
    LimitCase { "name", makeName(), "Preset Name 16", 127, 15 },
    LimitCase { "name", makeName(), "Not A Name", 127, -1 },
    LimitCase { "keybed", makeKeybed (48, 8), "Keybed Transpose", 24, 0 },
    LimitCase { "keybed", makeKeybed (48, 8), "Keybed Octave", 8, 1 },
    LimitCase { "keybed", makeKeybed (48, 8), "Keybed MIDI Channel", 15, 2 },
    LimitCase { "keybed", makeKeybed (48, 8), "Keybed Curve", 8, 3 },
    LimitCase { "keybed", makeKeybed (48, 8), "Split Mode", 1, 4 },
    LimitCase { "keybed", makeKeybed (48, 8), "Split Point", 48, 5 },
    LimitCase { "keybed", makeKeybed (48, 8), "Lower Keybed Transpose", 24, 6 },
    LimitCase { "keybed", makeKeybed (48, 8), "Lower Keybed MIDI Channel", 15, 8 },
    LimitCase { "keybed", makeKeybed (48, 8), "Upper Keybed Octave", 8, 11 },
    LimitCase { "keybed", makeKeybed (48, 8), "Upper Keybed Curve", 8, 13 },
    LimitCase { "keybed", makeKeybed (60, 5), "Split Point", 60, 5 },       // limits come from the constructor
    LimitCase { "keybed", makeKeybed (60, 5), "Lower Keybed Octave", 5, 7 },
    LimitCase { "keybed", makeKeybed (48, 8), "Octave Curve", 8, -1 },      // unlisted names get a maximum too
    LimitCase { "keybed", makeKeybed (48, 8), "MIDI Channel", 15, -1 },
    LimitCase { "keybed", makeKeybed (48, 8), "Gate", 0, -1 },
    LimitCase { "roll", make<ZURollMode>(), "Function", 1, 0 },
    LimitCase { "roll", make<ZURollMode>(), "Time Div", 7, 1 },
    LimitCase { "roll", make<ZURollMode>(), "Gate", 98, 2 },
    LimitCase { "roll", make<ZURollMode>(), "Swing", 24, 3 },
    LimitCase { "roll", make<ZURollMode>(), "CC", 0, -1 },
    LimitCase { "transport", make<ZUTransport>(), "Function", 1, 0 },
    LimitCase { "transport", make<ZUTransport>(), "CC", 127, 1 },
    LimitCase { "transport", make<ZUTransport>(), "MIDI Channel", 0, -1 },
    LimitCase { "wheels", make<ZUWheels>(), "Pitch Wheel MIDI Channel", 16, 0 },
    LimitCase { "wheels", make<ZUWheels>(), "Mod Wheel MIDI Channel", 16, 1 },
    LimitCase { "wheels", make<ZUWheels>(), "Mod Wheel CC", 127, 2 },
    LimitCase { "wheels", make<ZUWheels>(), "Mod Wheel Min", 127, 3 },
    LimitCase { "wheels", make<ZUWheels>(), "Mod Wheel Max", 127, 4 },
    LimitCase { "sustain", make<ZUSustain>(), "CC", 127, 0 },
    LimitCase { "sustain", make<ZUSustain>(), "Pressed", 127, 1 },
    LimitCase { "sustain", make<ZUSustain>(), "Released", 127, 2 },
    LimitCase { "sustain", make<ZUSustain>(), "MIDI Channel", 15, 3 },
    LimitCase { "knob", make<ZUKnob>(), "Mode", 1, 0 },
    LimitCase { "knob", make<ZUKnob>(), "CC", 127, 1 },
    LimitCase { "knob", make<ZUKnob>(), "Min", 127, 2 },
    LimitCase { "knob", make<ZUKnob>(), "Max", 127, 3 },
    LimitCase { "knob", make<ZUKnob>(), "MIDI Channel", 15, 4 },
    LimitCase { "knob", make<ZUKnob>(), "Program", 0, -1 },
    LimitCase { "pad", make<ZUPad>(), "Mode", 3, 0 },
    LimitCase { "pad", make<ZUPad>(), "Note", 127, 1 },
    LimitCase { "pad", make<ZUPad>(), "CC", 127, 1 },
    LimitCase { "pad", make<ZUPad>(), "Program", 127, 1 },
    LimitCase { "pad", make<ZUPad>(), "Fixed", 127, 2 },
    LimitCase { "pad", make<ZUPad>(), "Toggle On", 127, 2 },
    LimitCase { "pad", make<ZUPad>(), "Pressed", 127, 2 },
    LimitCase { "pad", make<ZUPad>(), "Bank LSB", 127, 2 },
    LimitCase { "pad", make<ZUPad>(), "Curve", 7, 3 },
    LimitCase { "pad", make<ZUPad>(), "Toggle Off", 127, 3 },
    LimitCase { "pad", make<ZUPad>(), "Released", 127, 3 },
    LimitCase { "pad", make<ZUPad>(), "Bank MSB", 127, 3 },
    LimitCase { "pad", make<ZUPad>(), "MIDI Channel", 15, 4 },
    LimitCase { "switch", make<ZUSwitch>(), "Mode", 3, 0 },
    LimitCase { "switch", make<ZUSwitch>(), "CC", 127, 1 },
    LimitCase { "switch", make<ZUSwitch>(), "Program", 127, 1 },
    LimitCase { "switch", make<ZUSwitch>(), "Toggle On", 127, 2 },
    LimitCase { "switch", make<ZUSwitch>(), "Pressed", 127, 2 },
    LimitCase { "switch", make<ZUSwitch>(), "Bank LSB", 127, 2 },
    LimitCase { "switch", make<ZUSwitch>(), "Toggle Off", 127, 3 },
    LimitCase { "switch", make<ZUSwitch>(), "Released", 127, 3 },
    LimitCase { "switch", make<ZUSwitch>(), "Bank MSB", 127, 3 },
    LimitCase { "switch", make<ZUSwitch>(), "MIDI Channel", 15, 4 },
    LimitCase { "switch", make<ZUSwitch>(), "Note", 0, -1 },
    LimitCase { "switch", make<ZUSwitch>(), "Curve", 0, -1 },
    LimitCase { "din", make<ZUControlsToMidiDin>(), "Transport Midi To DIN", 1, 0 },
    LimitCase { "din", make<ZUControlsToMidiDin>(), "Knobs Midi To DIN", 1, 7 },
    LimitCase { "din", make<ZUControlsToMidiDin>(), "Switches Midi To DIN", 1, 9 },
    LimitCase { "din", make<ZUControlsToMidiDin>(), "Knobs MIDI To DIN", 0, -1 }   // case matters
), [] (const auto& testCase) {
    const auto& c = testCase.param;
    // gtest needs unique test names, and the maximum provides that where kind and name repeat:
    // "Split Point" of the keybed appears with 48 and with 60.
    return caseName (c.kind) + "_" + caseName (c.name) + "_Max" + std::to_string (c.maximum); });

TEST (ControlKinds, PadByteThreeTakesItsLimitFromTheName)
{
    ZUPad pad (layout.pad (0));

    // 8 is above the 7 allowed for "Curve", so the byte keeps its initial 0.
    pad.setParameter ("Curve", 8, false);
    EXPECT_EQ (pad.getParameter ("Curve"), 0);

    // The same byte accepts 8 under this name, whose maximum is 127. Reading applies no limit, so
    // "Curve" then gives 8, a value it could not have been set to.
    pad.setParameter ("Toggle Off", 8, false);
    EXPECT_EQ (pad.getParameter ("Curve"), 8);
    EXPECT_EQ (pad.getParameter ("Bank MSB"), 8);
}

TEST (ControlKinds, EachKindAnnouncesAllItsNamesInOrder)
{
    // The count is of names, not bytes: the pad has 13 names and the switch 10, each on five
    // bytes.
    struct Case { std::unique_ptr<Control> control; size_t names; const char* first; const char* last; };
    // A plain array, since the unique_ptr makes Case move-only and a vector's initializer list
    // would have to copy it.
    Case cases[] = {
        { std::make_unique<ZUPresetName>(), 16, "Preset Name 1", "Preset Name 16" },
        { std::make_unique<ZUKeybed> (16, 48, 8), 14, "Keybed Transpose", "Upper Keybed Curve" },
        { std::make_unique<ZURollMode> (30), 4, "Function", "Swing" },
        { std::make_unique<ZUTransport> (34), 2, "Function", "CC" },
        { std::make_unique<ZUWheels> (46), 5, "Pitch Wheel MIDI Channel", "Mod Wheel Max" },
        { std::make_unique<ZUSustain> (51), 4, "CC", "MIDI Channel" },
        { std::make_unique<ZUKnob> (layout.knob (0)), 5, "Mode", "MIDI Channel" },
        { std::make_unique<ZUPad> (layout.pad (0)), 13, "Mode", "MIDI Channel" },
        { std::make_unique<ZUSwitch> (layout.switchAt (0)), 10, "Mode", "MIDI Channel" },
        { std::make_unique<ZUControlsToMidiDin> (layout.controlsToMidiDin()), 10, "Transport Midi To DIN", "Switches Midi To DIN" },
    };

    for (auto& c : cases)
    {
        RecordingControlListener listener;
        c.control->addListener (&listener);
        // An empty dump is the extreme case of a short one: every byte is missing and reads as 0,
        // yet all names are announced.
        c.control->loadFromDump ({});

        // Must stop the test on a mismatch, because front and back below are undefined on an empty
        // list.
        ASSERT_EQ (listener.heard.size(), c.names) << c.first;
        EXPECT_EQ (listener.heard.front().name, c.first);
        EXPECT_EQ (listener.heard.back().name, c.last);
        // The listener ends with this turn of the loop while the control lives on in the array, so
        // it must be detached first.
        c.control->removeListener (&listener);
    }
}
