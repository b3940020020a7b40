/*
 * Maps resource numbers to compiled-in blocks of bytes and hands out the picture blocks as images.
 * The table is built once, on the first request, and getData and getSize read it after a range
 * check. getImage asks JUCE's image cache first and makes a picture only when none is held there.
 */
#include "ResourceTable.h"
#include "DefaultPreset.h"
#include "DeferredPicture.h"
#include "ZUResourceData.h"

#include <array>
#include <mutex>

namespace
{
    struct Block
    {
        const void* data = nullptr;
        int size = 0;
    };

    const std::array<Block, ResourceTable::numResources>& blocks()
    {
        static const auto table = []
        {
            std::array<Block, ResourceTable::numResources> t;
            t[0] = { DefaultPreset::getData(), DefaultPreset::size };

            // the pictures are compiled in as resource01.png to resource71.png
            for (int i = 1; i < ResourceTable::numResources; ++i)
            {
                const auto name = "resource" + juce::String (i).paddedLeft ('0', 2) + "_png";
                int size = 0;
                const auto* data = ZUResourceData::getNamedResource (name.toRawUTF8(), size);
                jassert (data != nullptr);
                // An absent picture keeps a null pointer and length 0, for which
                // DeferredPicture::create gives an invalid image.
                t[(size_t) i] = { data, data != nullptr ? size : 0 };
            }

            return t;
        }();

        return table;
    }
}

const void* ResourceTable::getData (int index)
{
    return juce::isPositiveAndBelow (index, numResources) ? blocks()[(size_t) index].data : nullptr;
}

int ResourceTable::getSize (int index)
{
    return juce::isPositiveAndBelow (index, numResources) ? blocks()[(size_t) index].size : 0;
}

juce::Image ResourceTable::getImage (int index)
{
    if (index == defaultPreset || ! juce::isPositiveAndBelow (index, numResources))
        return {};

    // Keyed as ImageCache::getFromMemory keys a block, so that either call finds the other's image.
    const auto* data = getData (index);
    const auto hashCode = (juce::int64) (juce::pointer_sized_int) data;
    static std::mutex adding;   // one image per picture, whichever thread asks first
    // Held across both lookup and insertion, or two threads could each miss and add their own
    // image.
    const std::lock_guard<std::mutex> lock (adding);
    auto image = juce::ImageCache::getFromHashCode (hashCode);

    if (image.isNull())
    {
        // Only the PNG header is read here, so the lock is not held while pixels are decoded.
        image = DeferredPicture::create (data, getSize (index));
        juce::ImageCache::addImageToCache (image, hashCode);
    }

    return image;
}
