#include "DeferredPicture.h"

#include <cstring>

namespace
{
    juce::uint32 bigEndian (const juce::uint8* p)
    {
        return ((juce::uint32) p[0] << 24) | ((juce::uint32) p[1] << 16) | ((juce::uint32) p[2] << 8) | p[3];
    }

    struct Header
    {
        int width = 0, height = 0;
        bool alpha = false;
    };

    // The size from the IHDR chunk; alpha as JUCE's decoder decides it: a colour type with an
    // alpha channel, or a tRNS chunk (which comes before the image data).
    bool readHeader (const juce::uint8* png, size_t size, Header& header)
    {
        static const juce::uint8 signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };

        if (size < 33 || std::memcmp (png, signature, sizeof (signature)) != 0 || std::memcmp (png + 12, "IHDR", 4) != 0)
            return false;

        const auto width = bigEndian (png + 16), height = bigEndian (png + 20);

        if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
            return false;

        header.width = (int) width;
        header.height = (int) height;
        header.alpha = (png[25] & 4) != 0;

        for (size_t chunk = 8; chunk + 8 <= size;)
        {
            const auto length = (size_t) bigEndian (png + chunk);
            const auto* type = png + chunk + 4;

            if (std::memcmp (type, "IDAT", 4) == 0 || std::memcmp (type, "IEND", 4) == 0)
                break;

            if (std::memcmp (type, "tRNS", 4) == 0)
                header.alpha = true;

            chunk += length + 12;
        }

        return true;
    }
}

juce::Image DeferredPicture::create (const void* pngData, int pngSize)
{
    Header header;

    if (pngData == nullptr || pngSize <= 0 || ! readHeader (static_cast<const juce::uint8*> (pngData), (size_t) pngSize, header))
        return {};

    return juce::Image (new DeferredPicture (header.alpha ? juce::Image::ARGB : juce::Image::RGB,
                                             header.width, header.height, pngData, pngSize));
}

DeferredPicture::DeferredPicture (juce::Image::PixelFormat format, int pictureWidth, int pictureHeight,
                                  const void* pngData, int pngSize)
    : juce::ImagePixelData (format, pictureWidth, pictureHeight), data (pngData), size (pngSize)
{
    // as the decoder marks what it makes
    userData.set ("originalImageHadAlpha", format != juce::Image::RGB);
}

bool DeferredPicture::isDecoded() const
{
    const std::lock_guard<std::mutex> lock (decoding);
    return pixels.isValid();
}

juce::ImagePixelData& DeferredPicture::decoded()
{
    const std::lock_guard<std::mutex> lock (decoding);

    if (pixels.isNull())
    {
        pixels = juce::ImageFileFormat::loadFrom (data, (size_t) size);

        // A block whose header reads but whose data does not still gives pixels of the promised
        // size, transparent, rather than nothing to draw from.
        if (pixels.isNull() || pixels.getFormat() != pixelFormat || pixels.getWidth() != width || pixels.getHeight() != height)
        {
            jassertfalse;
            pixels = juce::Image (juce::SoftwareImageType().create (pixelFormat, width, height, true));
        }
    }

    return *pixels.getPixelData();
}

std::unique_ptr<juce::LowLevelGraphicsContext> DeferredPicture::createLowLevelContext()
{
    auto context = decoded().createLowLevelContext();
    sendDataChangeMessage();
    return context;
}

juce::ImagePixelData::Ptr DeferredPicture::clone()
{
    return decoded().clone();
}

std::unique_ptr<juce::ImageType> DeferredPicture::createType() const
{
    // what the decoder's images are on every platform without a native image type of its own
    return std::make_unique<juce::SoftwareImageType>();
}

void DeferredPicture::initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y,
                                            juce::Image::BitmapData::ReadWriteMode mode)
{
    decoded().initialiseBitmapData (bitmap, x, y, mode);

    if (mode != juce::Image::BitmapData::readOnly)
        sendDataChangeMessage();
}
