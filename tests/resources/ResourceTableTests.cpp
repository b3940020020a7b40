#include "ResourceTable.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ (first.getPixelData(), second.getPixelData());

    const auto direct = juce::ImageCache::getFromMemory (ResourceTable::getData (2), ResourceTable::getSize (2));
    EXPECT_EQ (direct.getPixelData(), first.getPixelData());
}
