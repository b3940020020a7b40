#pragma once

#include <juce_graphics/juce_graphics.h>

// Writes a picture as a PNG file of an exact length in bytes. The editor hands each built-in
// picture to the image decoder together with its known length, so every file must be exactly
// that long: the image data is deflated harder than JUCE's PNG writer does, and the room left
// before the end is filled with a private ancillary chunk, which decoders skip.
class PngPacker
{
public:
    // The PNG file, or an empty block with the reason in error when the picture does not fit.
    static juce::MemoryBlock pack (const juce::Image& image, int length, juce::String& error);

private:
    struct Chunk
    {
        juce::String type;
        juce::MemoryBlock data;
    };

    static juce::Array<Chunk> readChunks (const juce::MemoryBlock& png);
    static void writeChunk (juce::MemoryOutputStream& out, const char* type, const juce::MemoryBlock& data);
    static juce::uint32 crc (const char* type, const juce::MemoryBlock& data);
};
