/*
 * Paints components or drawing code into off-screen images and examines the pixels, so a test can
 * check appearance without a screen capture. The area searches share one tolerance-based colour
 * comparison that includes alpha, while whole images are compared exactly.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <functional>

namespace Pixels
{
    const juce::Colour accent (0xff117fc6);

    inline juce::Image render (juce::Component& c)
    {
        // Cleared to transparent, so whatever the component leaves unpainted keeps alpha 0.
        juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
        juce::Graphics g (image);
        // Passing false applies the component's own alpha level, so a half-transparent component
        // renders half-transparent.
        c.paintEntireComponent (g, false);
        return image;
    }

    inline juce::Image draw (int width, int height, const std::function<void (juce::Graphics&)>& paint)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        paint (g);
        return image;
    }

    // Each channel is judged on its own and the limit is inclusive: with tolerance 2, red 10
    // matches 12 but not 13.
    inline bool near (juce::Colour a, juce::Colour b, int tolerance = 2)
    {
        return std::abs (a.getRed() - b.getRed()) <= tolerance
            && std::abs (a.getGreen() - b.getGreen()) <= tolerance
            && std::abs (a.getBlue() - b.getBlue()) <= tolerance
            && std::abs (a.getAlpha() - b.getAlpha()) <= tolerance;
    }

    inline bool same (const juce::Image& a, const juce::Image& b)
    {
        // Image bounds start at the origin, so this compares sizes and keeps the loops below
        // within both images.
        if (a.getBounds() != b.getBounds())
            return false;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;

        return true;
    }

    // The leftmost column holding a pixel that is not the background, or -1.
    inline int leftmostColumnNot (const juce::Image& image, juce::Colour background, juce::Rectangle<int> area)
    {
        // Columns form the outer loop, so the first hit is the leftmost one; the result counts
        // from the image's edge, not the area's.
        for (int x = area.getX(); x < area.getRight(); ++x)
            for (int y = area.getY(); y < area.getBottom(); ++y)
                if (! near (image.getPixelAt (x, y), background, 8))
                    return x;

        return -1;
    }

    inline int maxAlpha (const juce::Image& image, juce::Rectangle<int> area)
    {
        // Stays 0 for an empty area as well as for a fully transparent one.
        int result = 0;

        for (int x = area.getX(); x < area.getRight(); ++x)
            for (int y = area.getY(); y < area.getBottom(); ++y)
                result = juce::jmax (result, (int) image.getPixelAt (x, y).getAlpha());

        return result;
    }

    // True when some pixel of the area is (nearly) the given colour.
    inline bool contains (const juce::Image& image, juce::Colour colour, juce::Rectangle<int> area, int tolerance = 8)
    {
        for (int x = area.getX(); x < area.getRight(); ++x)
            for (int y = area.getY(); y < area.getBottom(); ++y)
                if (near (image.getPixelAt (x, y), colour, tolerance))
                    return true;

        return false;
    }
}
