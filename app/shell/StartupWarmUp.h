#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <thread>

// Work the first window needs that JUCE would otherwise do on the message thread, done by one
// worker meanwhile: reading the system's fonts (JUCE on Linux opens every font file the first
// time any text is measured or drawn, to find its default typeface), from the moment it is made,
// while JUCE connects to the display; once the look is set, reading the default face's glyphs of
// the first text (each new one costs its kerning against the whole face) until the message
// thread asks for the fonts; then decoding the pictures a new page shows. The message thread may
// draw a picture at any time (it then waits for the decoding or does it itself), but must not
// measure or draw text before waitForFonts returns: JUCE's font list is not made to be read
// while it is being built.
class StartupWarmUp
{
public:
    // firstText: what the first window writes first, in the default face (its menu bar).
    explicit StartupWarmUp (const juce::String& firstText);
    // Waits for the worker, which stops after the picture it is decoding.
    ~StartupWarmUp();

    // JUCE's desktop and default look exist: the worker may make the default face, which the
    // typeface cache asks the default look for. Message thread.
    void lookIsSet();

    // Stops the glyph reading after the glyph in hand. After lookIsSet.
    void waitForFonts();

    // Hands the worker the pictures the page shows as it stands (those of its showing picture
    // components and picture buttons); message thread.
    void decodePicturesShownBy (juce::Component& page);

private:
    void run();

    const juce::String firstText;
    juce::WaitableEvent lookSet { true }, fontsRead { true }, picturesAdded;
    std::atomic<bool> fontsWanted { false };
    juce::CriticalSection lock;
    juce::Array<juce::Image> pictures;
    bool stopping = false;
    std::thread worker;

    JUCE_DECLARE_NON_COPYABLE (StartupWarmUp)
};
