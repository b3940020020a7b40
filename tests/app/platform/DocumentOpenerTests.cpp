// Opening the user guide: the viewer gets the document's path as its one argument, through no
// shell, and the document itself is never run, whatever its name and permission bits.

#include "platform/DocumentOpener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
    class DocumentOpenerTest : public ::testing::Test
    {
    protected:
        void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }
        void TearDown() override { folder.deleteRecursively(); }

        // A viewer that writes each argument it was given on a line of its own, then "end".
        juce::File makeViewer()
        {
            const auto viewer = folder.getChildFile ("viewer");
            viewer.replaceWithText ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n"
                                    "echo end >> \"$0.args\"\n", false, false, "\n");
            chmod (viewer.getFullPathName().toRawUTF8(), 0755);
            return viewer;
        }

        // Waits for the viewer's report, which it writes before it ends.
        juce::StringArray argumentsSeenBy (const juce::File& viewer)
        {
            const auto report = viewer.withFileExtension ("args");
            const auto deadline = juce::Time::getMillisecondCounter() + 20000;
            juce::StringArray lines;

            while (juce::Time::getMillisecondCounter() < deadline)
            {
                lines.clear();
                lines.addLines (report.loadFileAsString());

                if (lines.contains ("end"))
                {
                    lines.removeString ("end");
                    lines.removeEmptyStrings();
                    return lines;
                }

                juce::Thread::sleep (5);
            }

            return { "(no report)" };
        }

        const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                      .getNonexistentChildFile ("zu-opener-" + juce::String (getpid()), {}, false);
    };
}

TEST_F (DocumentOpenerTest, TheViewerGetsThePathAsOneArgumentAndTheDocumentIsNotRun)
{
    // A shell that ran a name would leave its marker here.
    const auto previousFolder = juce::File::getCurrentWorkingDirectory();
    folder.setAsCurrentWorkingDirectory();
    const auto marker = folder.getChildFile ("ran");
    const juce::String names[] = {
        "ZU49 Editor - User Guide - v1.1.pdf",
        "guide $(touch ran).pdf",
        "guide; touch ran #.pdf",
        "'guide' `touch ran`.pdf",
    };

    for (const auto& name : names)
    {
        SCOPED_TRACE (name);
        // Executable, as a file copied from FAT or NTFS media is: run, it would leave the marker.
        const auto document = folder.getChildFile (name);
        document.replaceWithText ("#!/bin/sh\ntouch '" + marker.getFullPathName() + "'\n", false, false, "\n");
        chmod (document.getFullPathName().toRawUTF8(), 0755);
        const auto viewer = makeViewer();

        EXPECT_TRUE (DocumentOpener::openWithDefaultViewer (document, viewer.getFullPathName().toRawUTF8()));
        EXPECT_EQ (argumentsSeenBy (viewer), juce::StringArray (document.getFullPathName()));
        EXPECT_FALSE (marker.exists());
        viewer.withFileExtension ("args").deleteFile();
    }

    previousFolder.setAsCurrentWorkingDirectory();
}

TEST_F (DocumentOpenerTest, AViewerThatCannotBeStartedIsReported)
{
    const auto document = folder.getChildFile ("guide.pdf");
    document.replaceWithText ("%PDF-1.4\n");

    EXPECT_FALSE (DocumentOpener::openWithDefaultViewer (document, folder.getChildFile ("no-such-viewer").getFullPathName().toRawUTF8()));
    EXPECT_FALSE (DocumentOpener::openWithDefaultViewer (document, "zu-no-such-viewer-on-path"));
}
