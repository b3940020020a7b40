#pragma once

#include <juce_graphics/juce_graphics.h>

#include <mutex>

// A built-in PNG picture whose size and format are read from its header at once and whose pixels
// are decoded the first time anything reads, draws, copies or writes them. A page holds many
// pictures it never shows (button states, views not open), and decoding them all would be most
// of the time a first window takes. Once decoded it behaves as the image JUCE's decoder makes:
// the same pixels, format, type and properties. Decoding may happen on any thread, once.
class DeferredPicture : public juce::ImagePixelData
{
public:
    // An invalid image when the block is no PNG JUCE can read. The block must outlive the image.
    static juce::Image create (const void* pngData, int pngSize);

    std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override;
    juce::ImagePixelData::Ptr clone() override;
    std::unique_ptr<juce::ImageType> createType() const override;
    void initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y,
                               juce::Image::BitmapData::ReadWriteMode mode) override;

    bool isDecoded() const;

private:
    DeferredPicture (juce::Image::PixelFormat format, int pictureWidth, int pictureHeight, const void* pngData, int pngSize);

    juce::ImagePixelData& decoded();

    const void* const data;
    const int size;
    mutable std::mutex decoding;
    juce::Image pixels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeferredPicture)
};
