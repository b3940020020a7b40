#include "SmallPrint.h"

#include <cmath>

SmallPrint::SmallPrint (const ArtworkFonts& f) : fonts (f)
{
}


void SmallPrint::draw (juce::Graphics& g, const juce::String& text, int capHeight, juce::Rectangle<int> area,
                       juce::Justification justification, juce::Colour colour) const
{
    const auto font = fonts.condensedBold ((float) capHeight / ArtworkFonts::capShare);
    const auto naturalWidth = font.getStringWidthFloat (text);
    const auto narrowing = juce::jmin (1.0f, (float) area.getWidth() / naturalWidth);
    const auto width = (int) std::ceil (naturalWidth * narrowing);

    int x = area.getX();

    if (justification.testFlags (juce::Justification::horizontallyCentred))
        x += (area.getWidth() - width) / 2;
    else if (justification.testFlags (juce::Justification::right))
        x += area.getWidth() - width;

    const int capTop = area.getY() + (area.getHeight() - capHeight) / 2;
    const int baseline = capTop + capHeight;

    // The glyphs go on a sheet of their own first, in white, so that their coverage can be
    // sharpened before they take the colour.
    constexpr int margin = 2;
    const auto descent = (int) std::ceil (font.getDescent());
    juce::Image sheet (juce::Image::ARGB, width + 2 * margin, capHeight + descent + 2 * margin + 2, true);
    {
        juce::Graphics sg (sheet);
        sg.setColour (juce::Colours::white);
        sg.addTransform (juce::AffineTransform::scale (narrowing, 1.0f).translated ((float) margin, 0.0f));
        sg.setFont (font);
        sg.drawSingleLineText (text, 0, margin + 2 + capHeight);
    }

    juce::Image::BitmapData pixels (sheet, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < sheet.getHeight(); ++y)
    {
        for (int px = 0; px < sheet.getWidth(); ++px)
        {
            // coverage below a third drops out, above two thirds becomes full ink
            const auto coverage = pixels.getPixelColour (px, y).getFloatAlpha();
            const auto ink = juce::jlimit (0.0f, 1.0f, (coverage - 1.0f / 3.0f) * 3.0f);
            pixels.setPixelColour (px, y, colour.withMultipliedAlpha (ink));
        }
    }

    // an image takes the opacity of the colour last set
    g.setOpacity (1.0f);
    g.drawImageAt (sheet, x - margin, baseline - capHeight - margin - 2);
}
