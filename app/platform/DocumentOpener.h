#pragma once

#include <juce_core/juce_core.h>

// Opens a document with the desktop's default viewer: `xdg-open` with the path as its one
// argument, started without a shell and not waited for. The document itself is never run,
// whatever its permission bits (JUCE's File::startAsProcess runs a file that has its execute
// bit, through /bin/sh).
class DocumentOpener
{
public:
    // False when the viewer could not be started (not on PATH, say). viewer names the program,
    // looked up on PATH.
    static bool openWithDefaultViewer (const juce::File& document, const char* viewer = "xdg-open");
};
