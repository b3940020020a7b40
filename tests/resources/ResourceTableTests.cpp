/*
 * Checks that the resource table gives a distinct block for each index, nothing for an index
 * outside it, and pictures shared through JUCE's image cache. A second group of tests compares
 * DeferredPicture, which puts off decoding until its pixels are opened, with what JUCE's loader
 * makes of the same bytes. The comparison starts at block 1, so block 0 is not expected to be a
 * picture there.
 */
#include "DeferredPicture.h"
#include "ResourceTable.h"

#include <gtest/gtest.h>

#include <cstring>

TEST (ResourceTable, NumbersOutsideTheTableGiveNothing)
{
    for (int index : { -1, 72, 1000 })
    {
        EXPECT_EQ (ResourceTable::getData (index), nullptr);
        EXPECT_EQ (ResourceTable::getSize (index), 0);
        EXPECT_FALSE (ResourceTable::getImage (index).isValid());
    }

    EXPECT_FALSE (ResourceTable::getImage (ResourceTable::defaultPreset).isValid()) << "the preset is no picture";
}

TEST (ResourceTable, EveryBlockIsItsOwn)
{
    for (int i = 0; i < ResourceTable::numResources; ++i)
    {
        ASSERT_NE (ResourceTable::getData (i), nullptr) << i;
        ASSERT_GT (ResourceTable::getSize (i), 0) << i;

        for (int j = 0; j < i; ++j)
            EXPECT_NE (ResourceTable::getData (i), ResourceTable::getData (j)) << i << " and " << j;
    }
}

TEST (ResourceTable, APictureIsDecodedOnceAndShared)
{
    const auto first = ResourceTable::getImage (2);
    const auto second = ResourceTable::getImage (2);

    ASSERT_TRUE (first.isValid());
    // Equal pixel data pointers mean one shared picture; two separate decodes would have equal
    // pixels at different addresses.
    EXPECT_EQ (first.getPixelData(), second.getPixelData());

    // JUCE's cache keys a memory block by its address, so this finds the same entry only if
    // getImage() filed its picture under that key.
    const auto direct = juce::ImageCache::getFromMemory (ResourceTable::getData (2), ResourceTable::getSize (2));
    EXPECT_EQ (direct.getPixelData(), first.getPixelData());
}

// Every picture, decoded when first read, is what JUCE's decoder makes of its block.
TEST (ResourceTable, PicturesReadAsJucesDecoderMakesThem)
{
    for (int i = 1; i < ResourceTable::numResources; ++i)
    {
        const auto picture = DeferredPicture::create (ResourceTable::getData (i), ResourceTable::getSize (i));
        const auto decoded = juce::ImageFileFormat::loadFrom (ResourceTable::getData (i), (size_t) ResourceTable::getSize (i));
        ASSERT_TRUE (picture.isValid()) << i;
        ASSERT_TRUE (decoded.isValid()) << i;

        EXPECT_EQ (picture.getBounds(), decoded.getBounds()) << i;
        EXPECT_EQ (picture.getFormat(), decoded.getFormat()) << i;
        EXPECT_EQ (picture.getPixelData()->createType()->getTypeID(), decoded.getPixelData()->createType()->getTypeID()) << i;
        EXPECT_EQ (picture.getPixelData()->userData, decoded.getPixelData()->userData) << i;

        const auto* deferred = dynamic_cast<DeferredPicture*> (picture.getPixelData());
        ASSERT_NE (deferred, nullptr) << i;
        // The bounds, format, type and user data read above must not trigger the decoding; opening
        // BitmapData below must.
        EXPECT_FALSE (deferred->isDecoded()) << i;

        const juce::Image::BitmapData a (picture, juce::Image::BitmapData::readOnly), b (decoded, juce::Image::BitmapData::readOnly);
        EXPECT_TRUE (deferred->isDecoded()) << i;

        // Rows are compared over width times pixelStride bytes, which leaves out padding at the
        // row ends. With unequal strides, say 4 and 3, the loop never runs, as the rows would
        // differ in length.
        bool samePixels = a.pixelStride == b.pixelStride;
        for (int y = 0; samePixels && y < a.height; ++y)
            samePixels = std::memcmp (a.getLinePointer (y), b.getLinePointer (y), (size_t) (a.width * a.pixelStride)) == 0;

        EXPECT_TRUE (samePixels) << i;
    }
}

TEST (ResourceTable, ABlockThatIsNoPictureGivesNone)
{
    const juce::uint8 notPng[] = { 'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_FALSE (DeferredPicture::create (notPng, (int) sizeof (notPng)).isValid());
    EXPECT_FALSE (DeferredPicture::create (ResourceTable::getData (2), 20).isValid()) << "cut short";
    // A size without data must give an invalid picture too.
    EXPECT_FALSE (DeferredPicture::create (nullptr, 100).isValid());
}
