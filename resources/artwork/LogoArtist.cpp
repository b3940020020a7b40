/*
 * Draws a logo lockup: a square mark, the maker's name and, if wanted, the model name after a thin
 * rule. Sizes are shares of the lockup's height, and text is placed by its capitals rather than
 * its line box. getLockupWidth measures with the same fonts and shares that drawLockup advances
 * by, so a caller can learn the width before drawing.
 */
#include "LogoArtist.h"

namespace
{
    void drawCaps (juce::Graphics& g, const juce::Font& font, const juce::String& text, float x, float capTop)
    {
        g.setFont (font);
        // Steps back from the capitals' top to the font's top; the ascent then leads down to the
        // baseline drawSingleLineText wants. At font height 100 the top lies 17.1 above capTop.
        const auto top = capTop - font.getHeight() * ArtworkFonts::capTopShare;
        g.drawSingleLineText (text, juce::roundToInt (x), juce::roundToInt (top + font.getAscent()));
    }
}

LogoArtist::LogoArtist (const ArtworkFonts& f) : fonts (f)
{
}

juce::Font LogoArtist::wordFont (float capHeight) const
{
    // Turns a capital height into a JUCE font height: 62.6 / 0.626 = 100.
    auto font = fonts.bold (capHeight / ArtworkFonts::capShare);
    font.setExtraKerningFactor (0.12f);
    return font;
}

juce::Font LogoArtist::modelFont (float capHeight) const
{
    auto font = fonts.bold (capHeight / ArtworkFonts::capShare);
    font.setExtraKerningFactor (0.04f);
    return font;
}

void LogoArtist::drawMark (juce::Graphics& g, juce::Rectangle<float> square, juce::Colour plate, juce::Colour glyph) const
{
    const auto s = square.getWidth();
    g.setColour (plate);
    g.fillRoundedRectangle (square, s * 0.22f);

    // An M whose middle dips like a pressed key.
    juce::Path m;
    // Maps shares of the square to drawing coordinates, so the M keeps its proportions at every
    // size.
    const auto at = [&square, s] (float x, float y) { return square.getPosition() + juce::Point<float> (x * s, y * s); };
    m.startNewSubPath (at (0.24f, 0.74f));
    m.lineTo (at (0.24f, 0.27f));
    m.lineTo (at (0.5f, 0.58f));
    m.lineTo (at (0.76f, 0.27f));
    m.lineTo (at (0.76f, 0.74f));

    g.setColour (glyph);
    g.strokePath (m, juce::PathStrokeType (s * 0.12f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

float LogoArtist::getLockupWidth (float height, bool withModel) const
{
    const auto word = wordFont (height * 0.56f);
    auto width = height * 1.3f + word.getStringWidthFloat (makerName);

    // 0.55 is the 0.2 before the rule plus the 0.35 after it in drawLockup; change them together.
    if (withModel)
        width += height * 0.55f + modelFont (height * 0.56f).getStringWidthFloat (modelName);

    return width;
}

float LogoArtist::drawLockup (juce::Graphics& g, juce::Point<float> topLeft, float height,
                              juce::Colour plate, juce::Colour glyph, juce::Colour word, juce::Colour model) const
{
    drawMark (g, { topLeft.x, topLeft.y, height, height }, plate, glyph);

    const auto capHeight = height * 0.56f;
    const auto capTop = topLeft.y + (height - capHeight) * 0.5f;
    auto x = topLeft.x + height * 1.3f;

    const auto wFont = wordFont (capHeight);
    g.setColour (word);
    drawCaps (g, wFont, makerName, x, capTop);
    x += wFont.getStringWidthFloat (makerName);

    // A fully transparent model colour leaves out both rule and name, matching getLockupWidth with
    // withModel false.
    if (! model.isTransparent())
    {
        // a thin rule between maker and model
        x += height * 0.2f;
        g.setColour (word.withMultipliedAlpha (0.35f));
        g.fillRect (juce::Rectangle<float> (x, capTop - capHeight * 0.1f, juce::jmax (1.0f, height * 0.04f), capHeight * 1.2f));
        x += height * 0.35f;

        g.setColour (model);
        drawCaps (g, modelFont (capHeight), modelName, x, capTop);
        x += modelFont (capHeight).getStringWidthFloat (modelName);
    }

    return x - topLeft.x;
}
