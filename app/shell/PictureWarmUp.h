#pragma once

#include <juce_graphics/juce_graphics.h>

#include <thread>
#include <vector>

// Decodes built-in pictures into JUCE's image cache on worker threads, so that the first editor
// page, built on the message thread right after start, finds them decoded: decoding them one after
// another is most of the time a start takes. The cache takes concurrent decodes (it locks its
// list); a picture asked for before its worker is done is simply decoded twice.
class PictureWarmUp
{
public:
    // The pictures are the resource table's 1 to numPictures.
    explicit PictureWarmUp (int numPictures);
    // Waits for the workers.
    ~PictureWarmUp();

    void waitUntilDone();

private:
    std::vector<std::thread> workers;

    JUCE_DECLARE_NON_COPYABLE (PictureWarmUp)
};
