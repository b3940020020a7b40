/*
 * Adds seeded random brightness noise to part of an image, visiting the clipped area row by row
 * and drawing one random number per pixel, so that seed, area and amplitude fix the shifts.
 */
#include "Grain.h"

void Grain::apply (juce::Image& image, juce::Rectangle<int> area, int amplitude, juce::int64 seed)
{
    area = area.getIntersection (image.getBounds());
    juce::Random random (seed);
    juce::Image::BitmapData pixels (image, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                    juce::Image::BitmapData::readWrite);

    for (int y = 0; y < area.getHeight(); ++y)
    {
        for (int x = 0; x < area.getWidth(); ++x)
        {
            const auto colour = pixels.getPixelColour (x, y);
            const auto alpha = colour.getAlpha();

            if (alpha == 0)
            {
                random.nextInt();   // keeps the grain of a pixel independent of its neighbours' alpha
                continue;
            }

            // With amplitude 3, nextInt (7) gives 0 to 6, so shift runs from -3 to 3.
            const int shift = random.nextInt (2 * amplitude + 1) - amplitude;
            const auto channel = [shift] (juce::uint8 value)
            {
                // Near black or white the shift is cut off, since a cast alone would wrap 257 to
                // 1.
                return (juce::uint8) juce::jlimit (0, 255, (int) value + shift);
            };

            pixels.setPixelColour (x, y, juce::Colour (channel (colour.getRed()), channel (colour.getGreen()),
                                                       channel (colour.getBlue()), alpha));
        }
    }
}
