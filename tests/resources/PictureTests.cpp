// The built-in pictures as their users see them: decoded from the table through the image cache.

#include "ResourceTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>

namespace
{
    // These are fully opaque, and comparing colours includes alpha, so a pixel equal to one of
    // them is opaque too.
    const juce::Colour blue { 0xff0093d0 };
    const juce::Colour lightGrey { 0xffd0d2d3 };
    const juce::Colour white { 0xffffffff };

    struct Size { int width, height; };

    // The first match wins, so the order of the tests matters where ranges overlap. An index that
    // matches nothing gives 0 by 0.
    Size expectedSize (int index)
    {
        if (index == 1)                     return { 484, 267 };
        if (index == 2)                     return { 1151, 340 };
        if (index >= 3 && index <= 5)       return { 183, 183 };
        if (index >= 6 && index <= 8)       return { 454, 66 };
        if (index >= 9 && index <= 11)      return { 920, 199 };
        if (index >= 12 && index <= 14)     return { 445, 19 };
        if (index >= 15 && index <= 17)     return { 75, 100 };
        if (index >= 18 && index <= 20)     return { 59, 18 };
        if (index >= 21 && index <= 23)     return { 28, 18 };
        if (index >= 24 && index <= 26)     return { 182, 42 };
        if (index == 27)                    return { 360, 425 };
        if (index == 28)                    return { 327, 141 };
        if (index == 29)                    return { 1200, 700 };
        if (index >= 30 && index <= 35)     return { 17, 26 };
        if (index == 36)                    return { 3, 191 };
        // This and the next range lie inside 37 to 63 and must be tested before it: 46 gives a
        // width of 138, while 45 falls through to 132.
        if (index >= 46 && index <= 48)     return { 138, 40 };    // Main
        if (index >= 55 && index <= 57)     return { 138, 40 };    // Sustain
        if (index >= 37 && index <= 63)     return { 132, 40 };
        if (index >= 64 && index <= 71)     return { 249, 35 };
        return { 0, 0 };
    }

    // The length in bytes every user of a picture passes to the image cache, by index; a row
    // starts at each multiple of ten.
    const int byteLengths[] = {
          396,  78533, 33735, 16044, 16644, 15865, 34376, 35172, 33605, 32322,
        29337,  35835, 12415, 11655, 12907,  7286,  7528,  7829,  4858,  4908,
         4826,   3857,  3903,  3850, 11181, 11469, 11064, 90813,  3484, 345876,
         3000,   3098,  3039,  2989,  3066,  3040,  2830,  3841,  3843,  3766,
         3794,   3792,  3704,  3609,  3615,  3555,  3409,  3412,  3380,  3852,
         3852,   3792,  3831,  3834,  3741,  3782,  3775,  3695,  3984,  3984,
         3901,   3849,  3856,  3792,  4787,  4689,  4942,  4787,  4799,  4640,
         4614,   4500 };
    // Adding or removing a resource without updating the list stops the build, so the loop over
    // all indices can't read past its end.
    static_assert (std::size (byteLengths) == ResourceTable::numResources);

    // Reads four bytes, most significant first, as PNG stores its numbers: 00 00 01 e4 gives 484.
    // The caller makes sure that four bytes are there. The cast comes before the shift because a
    // byte is otherwise promoted to a signed int, which a shift by 24 could overflow.
    juce::uint32 bigEndian (const juce::uint8* p)
    {
        return ((juce::uint32) p[0] << 24) | ((juce::uint32) p[1] << 16) | ((juce::uint32) p[2] << 8) | p[3];
    }

    // The PNG's own header: signature, then IHDR with width, height, bit depth and colour type.
    struct PngHeader { bool valid; juce::uint32 width, height; int bitDepth, colourType; };

    // Reads the fields at their fixed offsets, without a decoder, so that a wrong header can be
    // told from a decoding problem. On any mismatch valid is false and the numbers are 0.
    PngHeader readPngHeader (int index)
    {
        const auto* p = static_cast<const juce::uint8*> (ResourceTable::getData (index));
        const juce::uint8 signature[] = { 0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a };

        // 33 bytes are the 8 of the signature and the 25 of a whole IHDR chunk: length 4, type 4,
        // data 13, CRC 4. The null and size tests come first so that the comparisons never read
        // outside the block.
        if (p == nullptr || ResourceTable::getSize (index) < 33 || std::memcmp (p, signature, 8) != 0
            || std::memcmp (p + 12, "IHDR", 4) != 0)
            return { false, 0, 0, 0, 0 };

        return { true, bigEndian (p + 16), bigEndian (p + 20), p[24], p[25] };
    }

    // The CRC that PNG uses, worked out bit by bit without a table: it starts with all bits set,
    // takes each byte from its lowest bit up, and is inverted at the end. No bytes give 0.
    juce::uint32 crc32 (const juce::uint8* p, size_t n)
    {
        juce::uint32 c = 0xffffffffu;

        for (size_t i = 0; i < n; ++i)
        {
            c ^= p[i];

            // Each round shifts one bit out, and when that bit was set it mixes in the polynomial
            // in its reversed form.
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
        }

        return c ^ 0xffffffffu;
    }

    // The types of the file's chunks in order, as long as each is whole and its CRC right; the
    // walk must end exactly at the end of the block. Decoders skip an ancillary chunk with a
    // wrong CRC, so decoding alone would not tell.
    juce::StringArray soundChunks (int index)
    {
        // Call this only after readPngHeader has found the header valid: that rules out a null
        // pointer and a block too short to hold the first chunk.
        const auto* p = static_cast<const juce::uint8*> (ResourceTable::getData (index));
        const auto size = (size_t) ResourceTable::getSize (index);
        juce::StringArray types;

        // Starts behind the 8-byte signature. An IHDR with 13 data bytes moves the walk from 8 to
        // 33, where the next chunk must begin.
        for (size_t at = 8; at < size;)
        {
            // A chunk takes at least 12 bytes: length, type and CRC. With fewer left the length
            // isn't read, and the 0 put in its place doesn't matter because the next test fails on
            // the same condition.
            const auto length = at + 12 <= size ? bigEndian (p + at) : 0;

            // The order is needed: both bounds are tested before the CRC is computed over the
            // chunk. The CRC covers the type and the data but not the length field, hence the
            // start at 4 and the count of 4 + length.
            if (at + 12 > size || at + 12 + length > size || crc32 (p + at + 4, 4 + length) != bigEndian (p + at + 8 + length))
            {
                // The marker becomes the last entry, so a check that the last chunk is IEND fails,
                // and the list still shows how far the walk got.
                types.add ("broken");
                break;
            }

            types.add (juce::String (reinterpret_cast<const char*> (p + at + 4), 4));
            at += 12 + length;
        }

        return types;
    }

    // Counts the pixels of area that pass the test. The tests use it in two ways: a count of 0 for
    // a colour that differs shows that the whole area is plain, and a least count shows that some
    // print is there without fixing its shape.
    int countPixels (const juce::Image& image, juce::Rectangle<int> area, std::function<bool (juce::Colour)> test)
    {
        int n = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += test (image.getPixelAt (x, y)) ? 1 : 0;

        return n;
    }

    // How much bluer than red the picture is on average, in levels.
    double blueLead (const juce::Image& image)
    {
        // The result lies between -255 and 255. A picture all in the blue above would give 208,
        // one in the light grey 3 and a white one 0.
        double sum = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                sum += (double) c.getBlue() - (double) c.getRed();
            }

        return sum / (image.getWidth() * image.getHeight());
    }

    bool isTransparent (juce::Colour c) { return c.getAlpha() == 0; }
}

TEST (Pictures, EveryIndexIsACompletePngOfItsSize)
{
    // Starts at 1 because resource 0 is the default preset, not a picture.
    for (int index = 1; index < ResourceTable::numResources; ++index)
    {
        SCOPED_TRACE ("resource " + std::to_string (index));
        const auto header = readPngHeader (index);
        const auto size = expectedSize (index);

        // Fatal, because soundChunks reads the data on the strength of this check.
        ASSERT_TRUE (header.valid);
        EXPECT_EQ (ResourceTable::getSize (index), byteLengths[index]);
        const auto chunks = soundChunks (index);
        EXPECT_EQ (chunks[0].toStdString(), "IHDR");
        EXPECT_TRUE (chunks.contains ("IDAT"));
        // A chunk cut short, a wrong CRC or stray bytes after the end all leave something other
        // than IEND in last place; the message then lists the chunks found.
        EXPECT_EQ (chunks[chunks.size() - 1].toStdString(), "IEND") << chunks.joinIntoString (" ");
        EXPECT_EQ (header.width, (juce::uint32) size.width);
        EXPECT_EQ (header.height, (juce::uint32) size.height);
        EXPECT_EQ (header.bitDepth, 8);
        EXPECT_EQ (header.colourType, index == 29 ? 2 : 6);   // 2 RGB, 6 RGBA

        // The header has been checked on the raw bytes; from here on it is the decoded picture
        // that must agree with it, in its size and in whether it has alpha.
        const auto image = ResourceTable::getImage (index);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), size.width);
        EXPECT_EQ (image.getHeight(), size.height);
        EXPECT_EQ (image.hasAlphaChannel(), index != 29);
    }
}

TEST (Pictures, EditorBackgroundIsOpaqueWithItsBands)
{
    const auto background = ResourceTable::getImage (29);
    ASSERT_EQ (background.getFormat(), juce::Image::RGB);

    EXPECT_EQ (countPixels (background, background.getBounds(), [] (juce::Colour c) { return c.getAlpha() != 255; }), 0);
    EXPECT_EQ (background.getPixelAt (600, 20), white) << "title band";
    EXPECT_EQ (background.getPixelAt (600, 41), blue) << "line under the title band";
    EXPECT_GT (background.getPixelAt (12, 300).getPerceivedBrightness(), 0.9f) << "field";

    // The band covers rows 448 to 699, down to the bottom edge. The row just above it is checked
    // at one column below, so a band that starts too early is noticed.
    const juce::Rectangle<int> band (0, 448, 1200, 252);
    EXPECT_EQ (countPixels (background, band, [] (juce::Colour c) { return c != blue; }), 0);
    EXPECT_NE (background.getPixelAt (600, 447), blue);
}

TEST (Pictures, ArrowsAreTrianglesOnTransparentGround)
{
    for (int index = 30; index <= 35; ++index)
    {
        SCOPED_TRACE ("resource " + std::to_string (index));
        const auto arrow = ResourceTable::getImage (index);
        // Resources 30 to 32 point left and 33 to 35 point right. The remainder starts again at
        // 33, so both groups count their states from 0.
        const bool pointsLeft = index <= 32;
        const int state = (index - 30) % 3;   // normal, down, over

        for (auto corner : { juce::Point<int> (0, 0), { 16, 0 }, { 0, 25 }, { 16, 25 } })
            EXPECT_TRUE (isTransparent (arrow.getPixelAt (corner.x, corner.y)));

        // The tip's column is opaque only near the middle; the base's over most of the height.
        const auto opaqueInColumn = [&arrow] (int x)
        {
            return countPixels (arrow, { x, 0, 1, 26 }, [] (juce::Colour c) { return c.getAlpha() > 64; });
        };
        // The two directions are mirror images in a picture 17 pixels wide, where column x becomes
        // 16 - x: tip 3 and 13, base 14 and 2, and likewise 10 and 6 for the centre below.
        const int tipColumn = pointsLeft ? 3 : 13, baseColumn = pointsLeft ? 14 : 2;
        EXPECT_LT (opaqueInColumn (tipColumn), opaqueInColumn (baseColumn));
        EXPECT_GE (opaqueInColumn (baseColumn), 16);

        const auto centre = arrow.getPixelAt (pointsLeft ? 10 : 6, 13);

        // The down arrow is hollow, so its middle shows the ground; the other two are filled, each
        // with its own colour.
        if (state == 1)
            EXPECT_TRUE (isTransparent (centre)) << "an outline";
        else
            EXPECT_EQ (centre, state == 0 ? white : lightGrey);
    }
}

TEST (Pictures, DividerIsAWhiteLineWithHalfTransparentSides)
{
    const auto divider = ResourceTable::getImage (36);

    for (int y = 0; y < divider.getHeight(); ++y)
    {
        EXPECT_EQ (divider.getPixelAt (1, y), white);

        for (int x : { 0, 2 })
        {
            const auto side = divider.getPixelAt (x, y);
            // Some room for rounding: an alpha of 120 to 136 passes.
            EXPECT_NEAR (side.getAlpha(), 128, 8);
            // Alpha is set to full before comparing, so that only the colour under the
            // transparency counts; otherwise a half-transparent white would never equal white.
            EXPECT_EQ (side.withAlpha ((juce::uint8) 255), white);
        }
    }
}

TEST (Pictures, ListPanelIsABluePlateWithTransparentCorners)
{
    const auto panel = ResourceTable::getImage (28);

    for (auto corner : { juce::Point<int> (0, 0), { 326, 0 }, { 0, 140 }, { 326, 140 } })
        EXPECT_TRUE (isTransparent (panel.getPixelAt (corner.x, corner.y)));

    // Leaving out 6 pixels on each side keeps the rounded corners and the edge out of the count;
    // everything within must be exactly blue.
    EXPECT_EQ (countPixels (panel, panel.getBounds().reduced (6), [] (juce::Colour c) { return c != blue; }), 0);
}

TEST (Pictures, DeviceSetupBackgroundHasItsHeadingBand)
{
    const auto background = ResourceTable::getImage (27);
    const juce::Rectangle<int> band (0, 0, 360, 35);

    EXPECT_EQ (background.getPixelAt (350, 5), blue);
    // Row 34 is the last of the 35 rows of the band, so this fails when the band is too short.
    EXPECT_EQ (background.getPixelAt (350, 34), blue);
    EXPECT_GT (countPixels (background, band, [] (juce::Colour c) { return c == white; }), 50) << "the heading";
    EXPECT_GT (background.getPixelAt (180, 300).getPerceivedBrightness(), 0.9f);
    EXPECT_EQ (countPixels (background, background.getBounds(), [] (juce::Colour c) { return c.getAlpha() != 255; }), 0);
}

TEST (Pictures, AboutPictureKeepsItsLowerPartPlain)
{
    const auto about = ResourceTable::getImage (1);
    // From row 125 to the bottom, 125 + 142 being the full height of 267. Each pixel here must be
    // both bright and opaque.
    const juce::Rectangle<int> lower (0, 125, 484, 142);

    EXPECT_EQ (countPixels (about, lower, [] (juce::Colour c) { return c.getPerceivedBrightness() < 0.9f || c.getAlpha() != 255; }), 0);
    EXPECT_GT (countPixels (about, { 0, 0, 484, 120 }, [] (juce::Colour c) { return c.getPerceivedBrightness() < 0.3f; }), 200)
        << "the logo in dark print";
    // Only exact blue counts; the blended pixels at the edges of the print don't.
    EXPECT_GT (countPixels (about, { 0, 0, 484, 120 }, [] (juce::Colour c) { return c == blue; }), 200)
        << "the blue mark and model name";
}

TEST (Pictures, ProductPartsShowTheProductPictureAndLightUp)
{
    const auto product = ResourceTable::getImage (2);

    // bounds is the part's place in the product picture, and its size is that of the part's own
    // pictures. The states run over, normal, down here, unlike the arrows and tabs, which run
    // normal, down, over.
    struct Part { int over, normal, down; juce::Rectangle<int> bounds; };
    const Part parts[] = { { 3, 4, 5, { 10, 136, 183, 183 } },
                           { 6, 7, 8, { 454, 35, 454, 66 } },
                           { 9, 10, 11, { 208, 142, 920, 199 } },
                           { 12, 13, 14, { 459, 14, 445, 19 } },
                           { 15, 16, 17, { 25, 10, 75, 100 } },
                           { 18, 19, 20, { 244, 65, 59, 18 } },
                           { 21, 22, 23, { 338, 65, 28, 18 } },
                           { 24, 25, 26, { 244, 65, 182, 42 } } };

    for (const auto& part : parts)
    {
        SCOPED_TRACE ("resources " + std::to_string (part.over) + " to " + std::to_string (part.down));
        const auto normal = ResourceTable::getImage (part.normal);
        const auto over = ResourceTable::getImage (part.over);
        const auto down = ResourceTable::getImage (part.down);

        // the keybed's last row lies below the picture
        const auto shown = part.bounds.getIntersection (product.getBounds());
        int mismatches = 0;

        // x and y are positions in the product picture; taking off the part's origin turns them
        // into positions in the part. Mismatches are counted and checked once, so a shifted part
        // gives one failure and not thousands.
        for (int y = shown.getY(); y < shown.getBottom(); ++y)
            for (int x = shown.getX(); x < shown.getRight(); ++x)
                mismatches += normal.getPixelAt (x - part.bounds.getX(), y - part.bounds.getY()) != product.getPixelAt (x, y) ? 1 : 0;

        EXPECT_EQ (mismatches, 0);
        EXPECT_EQ (countPixels (normal, normal.getBounds(), [] (juce::Colour c) { return c.getAlpha() != 255; }), 0);

        // Counts the pixels that differ at the same position; the three pictures of a part share
        // one size, so the bounds of normal serve for the others.
        const auto changed = [&normal] (const juce::Image& other)
        {
            int n = 0;
            for (int y = 0; y < normal.getHeight(); ++y)
                for (int x = 0; x < normal.getWidth(); ++x)
                    n += other.getPixelAt (x, y) != normal.getPixelAt (x, y) ? 1 : 0;
            return n;
        };

        // The bar grows with the part: the 59 by 18 one has 1062 pixels, so more than 212 must
        // change.
        const int area = normal.getWidth() * normal.getHeight();
        EXPECT_GT (changed (over), area / 5) << "over is highlighted";
        EXPECT_GT (changed (down), area / 5) << "down is tinted";
        // The margin of 15 levels is measured against the part's own normal picture, because the
        // parts differ in how blue they are to begin with.
        EXPECT_GT (blueLead (down), blueLead (normal) + 15.0) << "down is blue";
        EXPECT_GT (blueLead (down), blueLead (over)) << "over is a lighter touch than down";
    }
}

TEST (Pictures, TabsAndMainButtonsHaveTheirColours)
{
    struct Look { juce::Colour background, caption; };
    const Look tabLooks[] = { { white, blue }, { blue, white }, { lightGrey, blue } };   // normal, down, over

    for (int index = 37; index <= 63; ++index)
    {
        SCOPED_TRACE ("resource " + std::to_string (index));
        const auto tab = ResourceTable::getImage (index);
        // Resources 37 to 63 are nine tabs of three states each, so the remainder picks the look:
        // 46 is normal, 47 down, 48 over. Down swaps the two colours of normal.
        const auto& look = tabLooks[(index - 37) % 3];

        EXPECT_EQ (tab.getPixelAt (3, 3), look.background);
        EXPECT_EQ (tab.getPixelAt (3, 36), look.background);
        EXPECT_GT (countPixels (tab, tab.getBounds(), [&look] (juce::Colour c) { return c == look.caption; }), 40);
        EXPECT_EQ (countPixels (tab, tab.getBounds(), [] (juce::Colour c) { return c.getAlpha() != 255; }), 0);
    }

    for (int index = 64; index <= 71; ++index)
    {
        SCOPED_TRACE ("resource " + std::to_string (index));
        const auto button = ResourceTable::getImage (index);
        // These come in pairs, unlike the tabs: an even distance from 64 is on white, an odd one
        // on light grey, and the caption is blue in both.
        const auto background = (index - 64) % 2 == 0 ? white : lightGrey;

        EXPECT_EQ (button.getPixelAt (8, 17), background);
        EXPECT_GT (countPixels (button, button.getBounds(), [] (juce::Colour c) { return c == blue; }), 40) << "the caption";
        EXPECT_TRUE (isTransparent (button.getPixelAt (0, 0))) << "rounded corners";
        EXPECT_TRUE (isTransparent (button.getPixelAt (248, 34)));
    }
}

TEST (Pictures, ProductBodyHasTheSameRimAndCornersOnAllFourSides)
{
    const auto product = ResourceTable::getImage (2);
    const int w = product.getWidth(), h = product.getHeight();
    // The rim's colour is taken from the middle of the top edge and not fixed here, so the rim may
    // be recoloured as long as all four sides agree.
    const auto rim = product.getPixelAt (w / 2, 0);
    ASSERT_EQ (rim.getAlpha(), 255);

    // the straight part of each edge, clear of the corners
    const int corner = 14;
    // One pixel thick each, leaving out 14 pixels at either end: 1123 pixels along the top and
    // bottom and 312 along the sides.
    const juce::Rectangle<int> edges[] = { { corner, 0, w - 2 * corner, 1 }, { corner, h - 1, w - 2 * corner, 1 },
                                           { 0, corner, 1, h - 2 * corner }, { w - 1, corner, 1, h - 2 * corner } };
    const char* const names[] = { "top", "bottom", "left", "right" };

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (countPixels (product, edges[i], [rim] (juce::Colour c) { return c != rim; }), 0) << names[i] << " edge";

    // each corner rounds off the same way, mirrored
    for (int y = 0; y < corner; ++y)
    {
        for (int x = 0; x < corner; ++x)
        {
            SCOPED_TRACE ("corner pixel " + std::to_string (x) + ", " + std::to_string (y));
            // The top left corner is the model for the other three. Only alpha is compared, with 4
            // levels of room for differently rounded edge smoothing.
            const int topLeft = product.getPixelAt (x, y).getAlpha();
            EXPECT_NEAR (product.getPixelAt (w - 1 - x, y).getAlpha(), topLeft, 4);
            EXPECT_NEAR (product.getPixelAt (x, h - 1 - y).getAlpha(), topLeft, 4);
            EXPECT_NEAR (product.getPixelAt (w - 1 - x, h - 1 - y).getAlpha(), topLeft, 4);
        }
    }

    // Four square corners would mirror each other too; a clear outermost pixel and an opaque one
    // just inside the corner area show that they are really rounded.
    EXPECT_TRUE (isTransparent (product.getPixelAt (0, 0)));
    EXPECT_EQ (product.getPixelAt (corner, corner).getAlpha(), 255);
}

TEST (Pictures, ArrowsKeepOneBoxInEveryState)
{
    // Gives the smallest rectangle around the pixels with alpha above the threshold, or an empty
    // one when there are none.
    const auto box = [] (const juce::Image& image, int threshold)
    {
        juce::Rectangle<int> bounds;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getAlpha() > threshold)
                    bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : bounds.getUnion ({ x, y, 1, 1 });

        return bounds;
    };

    for (int normal : { 30, 33 })
    {
        // At 0 even the faintest edge pixel counts, at 128 only the more solid ones. A state drawn
        // with a wider soft edge could keep its box at 128 and still fail at 0.
        for (int threshold : { 0, 64, 128 })
        {
            SCOPED_TRACE ("arrows " + std::to_string (normal) + " to " + std::to_string (normal + 2)
                          + ", alpha above " + std::to_string (threshold));
            const auto plain = box (ResourceTable::getImage (normal), threshold);
            // Without this, three blank pictures would have equal empty boxes and pass.
            ASSERT_FALSE (plain.isEmpty());
            EXPECT_EQ (box (ResourceTable::getImage (normal + 1), threshold), plain) << "down";
            EXPECT_EQ (box (ResourceTable::getImage (normal + 2), threshold), plain) << "over";
        }
    }
}

TEST (Pictures, NeighbouringTabsMeetAlikeWhateverTheirStates)
{
    // normal pictures of the tab row, left to right; down is one more, over two more
    const int row[] = { 46, 43, 58, 37, 52, 61, 40, 49, 55 };
    const int offsets[] = { 0, 1, 2 };

    // the last column of the left tab and the first of the right one
    const auto join = [] (int left, int right)
    {
        // Widths differ between tabs, 138 or 132, so the last column is taken from the picture
        // itself. The result alternates left and right pixels, 80 colours for the 40 rows.
        const auto l = ResourceTable::getImage (left), r = ResourceTable::getImage (right);
        juce::Array<juce::Colour> pixels;

        for (int y = 0; y < 40; ++y)
        {
            pixels.add (l.getPixelAt (l.getWidth() - 1, y));
            pixels.add (r.getPixelAt (0, y));
        }

        return pixels;
    };

    // One join, with both tabs normal, is the model for all: the 8 neighbouring pairs in 9
    // combinations of states must give the same pixels. A tab can then change its state without
    // the seam beside it changing.
    const auto reference = join (row[0], row[1]);

    for (size_t i = 0; i + 1 < std::size (row); ++i)
        for (int left : offsets)
            for (int right : offsets)
            {
                SCOPED_TRACE ("resources " + std::to_string (row[i] + left) + " and " + std::to_string (row[i + 1] + right));
                EXPECT_TRUE (join (row[i] + left, row[i + 1] + right) == reference);
            }

    // the ends of the row are plain
    const juce::Colour backgrounds[] = { white, blue, lightGrey };

    // The outer columns of the first and the last tab have no neighbour, so they must show just
    // the background of their state, with nothing of a join. The state serves both as the offset
    // of the picture and as the index of its colour.
    for (int state : offsets)
    {
        const auto first = ResourceTable::getImage (row[0] + state);
        const auto last = ResourceTable::getImage (row[8] + state);
        EXPECT_EQ (countPixels (first, { 0, 0, 1, 40 }, [&] (juce::Colour c) { return c != backgrounds[state]; }), 0);
        EXPECT_EQ (countPixels (last, { last.getWidth() - 1, 0, 1, 40 }, [&] (juce::Colour c) { return c != backgrounds[state]; }), 0);
    }
}
