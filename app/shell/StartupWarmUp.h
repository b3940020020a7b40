#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <thread>

// Work the first window needs that JUCE would otherwise do on the message thread, done by one
// worker meanwhile: reading the system's fonts (JUCE on Linux opens every font file the first
// time any text is measured or drawn, to find its default typeface), then decoding the pictures
// a new page shows. The message thread may draw a picture at any time (it then waits for the
// decoding or does it itself), but must not measure or draw text before waitForFonts returns:
// JUCE's font list is not made to be read while it is being built.
class StartupWarmUp
{
public:
    StartupWarmUp();
    // Waits for the worker, which stops after the picture it is decoding.
    ~StartupWarmUp();

    void waitForFonts();

    // Hands the worker the pictures the page shows as it stands (those of its showing picture
    // components and picture buttons); message thread.
    void decodePicturesShownBy (juce::Component& page);

private:
    void run();

    juce::WaitableEvent fontsRead { true }, picturesAdded;
    juce::CriticalSection lock;
    juce::Array<juce::Image> pictures;
    bool stopping = false;
    std::thread worker;

    JUCE_DECLARE_NON_COPYABLE (StartupWarmUp)
};
