#pragma once

// The program's own connection to the X server, JUCE's.
namespace ProgramDisplay
{
    // Waits until the X server has carried out every request the program has made so far. The
    // events that arrive meanwhile go into Xlib's queue, outside JUCE's reading of the connection.
    void sync();
}
