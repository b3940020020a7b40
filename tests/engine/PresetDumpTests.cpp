/*
 * Checks how the engine turns its controls into a preset dump and back, and how dumps are saved to
 * and loaded from files. The PresetDump tests work in memory: they set parameters or apply a
 * patterned dump, then compare the engine's data with it byte by byte. PresetFile builds on that
 * fixture and adds a temporary folder, where tests prepare files, permissions or obstacles before
 * calling savePresetFile or loadPresetFile. A refused load must leave the engine's data alone, and
 * a failed save must leave the file on disk alone.
 */
#include "EngineRig.h"
#include "ManufacturerId.h"
#include "RecordingControlListener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
    // Gives the ten bytes before the data: 0xf0, three maker bytes, 0x00, the product, then the
    // command at index 6, its two parameters at 7 and 8 and the preset number at 9.
    juce::Array<juce::uint8> header (juce::uint8 command, juce::uint8 p1, juce::uint8 p2, juce::uint8 number)
    {
        return { 0xf0, manufacturerId[0], manufacturerId[1], manufacturerId[2], 0x00, ZU49Product::productId, command, p1, p2, number };
    }

    // Copies the bytes, so the result stays valid after the source is gone. Start and length are
    // not checked: the caller keeps them inside the array.
    juce::Array<juce::uint8> slice (const juce::Array<juce::uint8>& a, int start, int length)
    {
        return juce::Array<juce::uint8> (a.getRawDataPointer() + start, length);
    }

    // The preset data of a whole dump.
    juce::Array<juce::uint8> dataOf (const juce::Array<juce::uint8>& dump)
    {
        return slice (dump, ZU49Product::headerSize, ZU49Product::dataLength);
    }
}

class PresetDump : public ::testing::Test
{
protected:
    EngineRig rig;
    ZUEditorEngine& engine = *rig.engine;
};

TEST_F (PresetDump, FramesTheControlsInTheOrderOfTheirOffsets)
{
    // One marked byte per control, set through the engine by type, index and name. The data
    // positions are written out: this pins the layout itself.
    struct Mark { int type; int index; const char* name; int position; };
    std::vector<Mark> marks = {
        { presetName, 0, "Preset Name 16", 15 }, { keybed, 0, "Keybed Transpose", 16 },
        { keybed, 0, "Upper Keybed Curve", 29 }, { rollMode, 0, "Function", 30 }, { rollMode, 0, "Swing", 33 },
        { wheels, 0, "Pitch Wheel MIDI Channel", 46 }, { wheels, 0, "Mod Wheel Max", 50 },
        { sustain, 0, "CC", 51 }, { sustain, 0, "MIDI Channel", 54 }, { controlsToMidiDin, 0, "Transport Midi To DIN", 375 },
        { controlsToMidiDin, 0, "Switches Midi To DIN", 384 } };

    for (int i = 0; i < 6; ++i)
        marks.push_back ({ transport, i, "CC", 35 + 2 * i });
    // The stride is the number of bytes per knob. The channel positions run 59, 64 and so on to
    // 114 for the last knob, directly before the first pad's mode at 115.
    for (int i = 0; i < 12; ++i)
        marks.push_back ({ knobs, i, "MIDI Channel", 59 + 5 * i });
    for (int i = 0; i < 16; ++i)
        marks.push_back ({ pads, i, "Mode", 115 + 5 * i });
    // The last of these falls at 196 + 5 * 35 = 371, still before the MIDI to DIN settings, whose
    // first byte is at 375.
    for (int i = 0; i < 36; ++i)
        marks.push_back ({ switches, i, "CC", 196 + 5 * i });

    for (auto& m : marks)
    {
        if (m.type == transport)
            engine.setTransportParameter (m.type, m.index, m.name, 1, false);
        else
            engine.setControlParameter (m.type, (juce::uint8) m.index, m.name, 1, false);
    }

    const auto dump = engine.createPresetDump (0);
    // Ten header bytes, 385 data bytes and the closing 0xf7 make 396, so the end byte sits at
    // index 395.
    ASSERT_EQ (dump.size(), 396);
    EXPECT_EQ (slice (dump, 0, 10), header (0x61, 0x03, 0x51, 0x00));
    EXPECT_EQ (dump[395], 0xf7);

    juce::Array<juce::uint8> expected;
    // Unmarked positions must be 0. A control written to the wrong place therefore shows twice, as
    // a missing 1 and as a stray one.
    expected.insertMultiple (0, 0, 385);
    for (auto& m : marks)
        expected.set (m.position, 1);

    EXPECT_EQ (dataOf (dump), expected);
}

TEST_F (PresetDump, AppliedDataComesBackByteForByte)
{
    // Every data position distinct from its neighbours: a gap or an overlap between slices shows.
    const auto dump = dumpWithData ([] (int p) { return (juce::uint8) ((p * 7 + 3) & 0xff); });
    engine.applyPresetDump (dump);

    EXPECT_EQ (presetData (engine), dataOf (dump));
}

TEST_F (PresetDump, ApplyIgnoresTheHeaderAndAnnouncesValuesBeyondTheLimits)
{
    RecordingControlListener listener;
    engine.addControlListener (&listener, keybed);

    auto dump = dumpWithData ([] (int p) { return (juce::uint8) (p == 21 ? 60 : 0); });   // "Split Point"
    dump.set (6, 0x7e);
    engine.applyPresetDump (dump);

    // The keybed takes data positions 16 to 29, which is 14 announcements, zeros included.
    // Position 21 is therefore the sixth, at index 5. The changed command byte at index 6 of the
    // dump does not stop any of this.
    ASSERT_EQ (listener.heard.size(), 14u);
    EXPECT_EQ (listener.heard[5], (Announcement { "Split Point", 60 }));
    engine.removeControlListener (&listener);
}

TEST_F (PresetDump, LoadPresetDataTakesOnlyDumpsOfTheRightSize)
{
    const auto dump = dumpWithData ([] (int) { return (juce::uint8) 5; });

    for (int size : { 0, 395, 397 })
    {
        // Cutting to 395 loses only the end byte and growing to 397 only adds one behind it, so
        // the data itself would be usable. The size alone must cause the refusal, and byte 0 stays
        // 0 instead of becoming 5.
        auto wrong = dump;
        wrong.resize (size);
        engine.loadPresetData (wrong);
        EXPECT_EQ (presetData (engine)[0], 0) << size;
    }

    engine.loadPresetData (dump);
    EXPECT_EQ (presetData (engine), dataOf (dump));
}

TEST_F (PresetDump, PresetNumberIsItsLowEightBits)
{
    EXPECT_EQ (engine.createPresetDump (0)[9], 0x00);
    EXPECT_EQ (engine.createPresetDump (23)[9], 0x17);
    // 300 is 0x12c, and dropping all but the low eight bits leaves 0x2c, which is 44.
    EXPECT_EQ (engine.createPresetDump (300)[9], 0x2c);
}

//==============================================================================
class PresetFile : public PresetDump
{
protected:
    // One folder per process: the tests run in parallel.
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getNonexistentChildFile ("zu49-preset-file-test-" + juce::String (getpid()), {}, false);

    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }
    // One test makes the folder read-only, and nothing could be deleted from it in that state.
    // Write permission therefore comes back first, also when the test has failed.
    void TearDown() override { folder.setReadOnly (false, true); folder.deleteRecursively(); }

    juce::File file (const char* name) { return folder.getChildFile (name); }

    static mode_t modeOf (const juce::File& f)
    {
        struct stat info {};
        EXPECT_EQ (stat (f.getFullPathName().toRawUTF8(), &info), 0);
        // The mask drops the file type bits that st_mode also holds, so the result compares
        // directly with the value given to chmod.
        return info.st_mode & 07777;
    }

    static juce::MemoryBlock contentOf (const juce::File& f)
    {
        juce::MemoryBlock content;
        EXPECT_TRUE (f.loadFileAsData (content));
        return content;
    }

    static void write (const juce::File& f, const juce::Array<juce::uint8>& bytes)
    {
        ASSERT_TRUE (f.replaceWithData (bytes.getRawDataPointer(), (size_t) bytes.size()));
    }

    // Root reads and writes whatever the permission bits say, and CI runs as root: there the test
    // runs itself once more as an ordinary user (nobody) and passes when that run passes. True
    // when it did, and the caller has nothing more to do.
    static bool ranAsAnOrdinaryUser()
    {
        // This also ends the recursion: the child runs the same test, but its user id is 65534, so
        // it gets false here and goes on to the real checks.
        if (geteuid() != 0)
            return false;

        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        juce::ChildProcess child;
        // The groups are cleared as well, because a group kept from root could still grant access.
        // The filter names exactly this test, so the child runs nothing else.
        const juce::StringArray command { "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                          juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName(),
                                          juce::String ("--gtest_filter=") + test->test_suite_name() + "." + test->name() };
        EXPECT_TRUE (child.start (command));
        const auto output = child.readAllProcessOutput();   // until the run ends

        EXPECT_EQ (child.getExitCode(), 0u) << output;
        EXPECT_TRUE (output.contains ("[  PASSED  ] 1 test.")) << output;   // it ran, and was not skipped
        // Also returned when the child failed. The expectations above have then already marked the
        // calling test as failed, so the caller can simply return.
        return true;
    }
};

TEST_F (PresetFile, SaveWritesTheDumpWithPresetNumberZeroAndLoadGivesItBack)
{
    // The first sixteen bytes are the preset name and become the letters A to P. The rest stay
    // below 100, since a file with a data byte above 127 would be refused on loading.
    const auto original = dumpWithData ([] (int p) { return (juce::uint8) (p < 16 ? 'A' + p : p % 100); });
    engine.applyPresetDump (original);

    const auto target = file ("mine.zu4");
    ASSERT_TRUE (engine.savePresetFile (target));

    juce::MemoryBlock saved;
    ASSERT_TRUE (target.loadFileAsData (saved));
    ASSERT_EQ (saved.getSize(), 396u);
    const juce::Array<juce::uint8> bytes ((const juce::uint8*) saved.getData(), 396);
    EXPECT_EQ (slice (bytes, 0, 10), header (0x61, 0x03, 0x51, 0x00));
    EXPECT_EQ (dataOf (bytes), dataOf (original));
    EXPECT_EQ (bytes[395], 0xf7);

    // A second engine has not seen the applied dump, so its data can come only from the file.
    auto other = rig.makeEngine();
    ASSERT_TRUE (other->loadPresetFile (target));
    EXPECT_EQ (presetData (*other), dataOf (original));   // the preset name included
}

TEST_F (PresetFile, SaveWritesExactlyTheDumpUnderTheNameGiven)
{
    engine.applyPresetDump (dumpWithData ([] (int p) { return (juce::uint8) (p % 97); }));
    const auto dump = engine.createPresetDump (0);

    // No extension is added, and a longer file saved over keeps nothing of its tail.
    const struct { const char* name; int oldSize; } cases[] = { { "plain", 0 }, { "notes.txt", 0 }, { "longer.zu4", 1000 } };
    juce::StringArray names;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        if (c.oldSize > 0)
        {
            // 1000 bytes against a dump of 396: if the save wrote over the start without
            // shortening the file, 604 old bytes would remain.
            juce::Array<juce::uint8> old;
            old.insertMultiple (0, 0x55, c.oldSize);
            write (file (c.name), old);
        }

        ASSERT_TRUE (engine.savePresetFile (file (c.name)));

        juce::MemoryBlock saved;
        ASSERT_TRUE (file (c.name).loadFileAsData (saved));
        EXPECT_EQ (saved, juce::MemoryBlock (dump.getRawDataPointer(), (size_t) dump.size()));

        names.add (c.name);
        juce::StringArray present;
        // Compares the whole folder with the names saved so far, so a leftover temporary file or
        // an added extension shows. Both lists are sorted because a directory is not listed in a
        // fixed order.
        for (auto& f : folder.findChildFiles (juce::File::findFiles, false))   // hidden ones too
            present.add (f.getFileName());
        present.sort (false);
        names.sort (false);
        EXPECT_EQ (present, names);
    }
}

TEST_F (PresetFile, SavedAfterAReadFromASlotTheFileStillCarriesPresetNumberZero)
{
    rig.openPorts();
    rig.controller.setPreset (7, dataOf (dumpWithData ([] (int p) { return (juce::uint8) (p % 50); })));
    // Reading from the hardware prints to standard output. The capture keeps that text out of the
    // test log, and it is dropped here.
    testing::internal::CaptureStdout();
    engine.getPresetFromHardware (7);
    testing::internal::GetCapturedStdout();
    rig.settle();
    // Position 49 holds 49 only once the controller's replies have arrived. Without this check the
    // save could succeed on an engine that had never read slot 7.
    ASSERT_EQ (presetData (engine)[49], 49);

    ASSERT_TRUE (engine.savePresetFile (file ("from-slot-8.zu4")));
    juce::MemoryBlock saved;
    ASSERT_TRUE (file ("from-slot-8.zu4").loadFileAsData (saved));
    ASSERT_EQ (saved.getSize(), 396u);
    EXPECT_EQ (static_cast<const juce::uint8*> (saved.getData())[9], 0);
}

TEST_F (PresetFile, AnyFileOfTheRightSizeWithSevenBitDataIsTakenAsItIs)
{
    // Data beyond every parameter's maximum; a header and an end byte of no dump at all.
    auto arbitrary = dumpWithData ([] (int p) { return (juce::uint8) (127 - p % 120); });
    arbitrary.set (0, 0x00);
    arbitrary.set (6, 0xff);
    arbitrary.set (395, 0x00);
    write (file ("odd.zu4"), arbitrary);

    ASSERT_TRUE (engine.loadPresetFile (file ("odd.zu4")));
    EXPECT_EQ (presetData (engine), dataOf (arbitrary));
}

TEST_F (PresetFile, RefusedFilesLeaveThePresetAsItWas)
{
    const auto before = dumpWithData ([] (int p) { return (juce::uint8) (p % 3); });
    engine.applyPresetDump (before);

    auto shortFile = dumpWithData ([] (int) { return (juce::uint8) 9; });
    // Copied before the original is shortened, so the two files end up with 395 and 397 bytes, one
    // to either side of the right size.
    auto longFile = shortFile;
    shortFile.removeLast();
    longFile.add (0xf7);
    write (file ("short.zu4"), shortFile);
    write (file ("long.zu4"), longFile);
    ASSERT_TRUE (file ("folder.zu4").createDirectory());

    // A data byte with the high bit set, first or last: no controller sends one, no save writes one.
    for (int position : { 0, 384 })
    {
        auto high = dumpWithData ([] (int) { return (juce::uint8) 9; });
        // For position 384 the bad byte follows 384 good ones. A load that applied bytes while
        // checking them would already have put 9s into the preset, so the data must be checked as
        // a whole first.
        high.set (ZU49Product::headerSize + position, 0x80);
        write (file (position == 0 ? "high-first.zu4" : "high-last.zu4"), high);
    }

    for (auto* name : { "short.zu4", "long.zu4", "missing.zu4", "folder.zu4", "high-first.zu4", "high-last.zu4" })
    {
        EXPECT_FALSE (engine.loadPresetFile (file (name))) << name;
        EXPECT_EQ (presetData (engine), dataOf (before)) << name;
    }
}

TEST_F (PresetFile, UnreadableFileIsRefused)
{
    if (ranAsAnOrdinaryUser())
        return;

    const auto target = file ("locked.zu4");
    write (target, dumpWithData ([] (int) { return (juce::uint8) 9; }));
    // Mode 0 takes read permission even from the owner. The file holds 9s, so a preset that still
    // starts with 0 shows that nothing was loaded.
    ASSERT_EQ (chmod (target.getFullPathName().toRawUTF8(), 0), 0);

    EXPECT_FALSE (engine.loadPresetFile (target));
    EXPECT_EQ (presetData (engine)[0], 0);
}

TEST_F (PresetFile, FailedSaveReportsFalseAndKeepsTheOldFile)
{
    EXPECT_FALSE (engine.savePresetFile (file ("no such folder").getChildFile ("x.zu4")));

    // A folder of that name is not replaced, whether something is in it or not.
    ASSERT_TRUE (file ("taken.zu4").getChildFile ("inside").create());
    EXPECT_FALSE (engine.savePresetFile (file ("taken.zu4")));
    EXPECT_TRUE (file ("taken.zu4").getChildFile ("inside").existsAsFile());
    ASSERT_TRUE (file ("empty.zu4").createDirectory());
    EXPECT_FALSE (engine.savePresetFile (file ("empty.zu4")));
    EXPECT_TRUE (file ("empty.zu4").isDirectory());
}

TEST_F (PresetFile, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    if (ranAsAnOrdinaryUser())
        return;

    const auto existing = file ("old.zu4");
    const auto oldBytes = dumpWithData ([] (int) { return (juce::uint8) 4; });
    write (existing, oldBytes);
    // Not recursive, so the file itself stays writable and only the folder refuses new entries.
    // Writing straight into the old file would succeed here; the expected failure means that a
    // save needs to create another file beside it.
    ASSERT_TRUE (folder.setReadOnly (true, false));

    EXPECT_FALSE (engine.savePresetFile (existing));

    juce::MemoryBlock kept;
    ASSERT_TRUE (existing.loadFileAsData (kept));
    EXPECT_EQ (kept, juce::MemoryBlock (oldBytes.getRawDataPointer(), 396));
}

TEST_F (PresetFile, SaveOverAFileKeepsItsPermissionBits)
{
    const auto dump = engine.createPresetDump (0);

    // The owner may write in each of these modes. They differ in what group and others may do, so
    // a replacement that kept the default mode of a new file would fail at least some of them.
    for (mode_t mode : { 0600, 0640, 0755, 0604, 0620 })
    {
        SCOPED_TRACE (juce::String::formatted ("mode %o", (unsigned) mode).toStdString());
        const auto target = file ("kept.zu4");
        write (target, dumpWithData ([] (int) { return (juce::uint8) 4; }));
        ASSERT_EQ (chmod (target.getFullPathName().toRawUTF8(), mode), 0);

        ASSERT_TRUE (engine.savePresetFile (target));

        EXPECT_EQ (modeOf (target), mode);
        EXPECT_EQ (contentOf (target), juce::MemoryBlock (dump.getRawDataPointer(), (size_t) dump.size()));
        ASSERT_TRUE (target.deleteFile());
    }
}

TEST_F (PresetFile, SaveOverAFileTheUserMayNotWriteFailsAndKeepsIt)
{
    // Root may write any file: it is refused only files without any write bit. The run as an
    // ordinary user also meets a file whose group may write it but not its owner, the user.
    const bool root = geteuid() == 0;

    // The result is not used, unlike in the other tests: root goes on with the cases below,
    // because its own answer for 0464 differs.
    if (root)
        ranAsAnOrdinaryUser();

    const struct { mode_t mode; bool refused; } cases[] = {
        { 0444, true }, { 0400, true }, { 0555, true }, { 0464, ! root } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String::formatted ("mode %o", (unsigned) c.mode).toStdString());
        const auto target = file ("read-only.zu4");
        const auto oldBytes = dumpWithData ([] (int) { return (juce::uint8) 4; });
        write (target, oldBytes);
        ASSERT_EQ (chmod (target.getFullPathName().toRawUTF8(), c.mode), 0);

        EXPECT_EQ (engine.savePresetFile (target), ! c.refused);

        EXPECT_EQ (modeOf (target), c.mode);
        const auto expected = c.refused ? oldBytes : engine.createPresetDump (0);
        EXPECT_EQ (contentOf (target), juce::MemoryBlock (expected.getRawDataPointer(), (size_t) expected.size()));
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);   // no replacement left behind
        // Deleting needs write permission on the folder, not on the file, so this works for the
        // read-only modes too. The next case then starts with a fresh file.
        ASSERT_TRUE (target.deleteFile());
    }
}
