#pragma once

#include "ArtworkFonts.h"

// Lettering a few pixels high that stays sharp: condensed bold capitals a whole number of
// pixels high, their tops and baselines on pixel edges, each line starting on a whole pixel,
// and the soft edges of the glyphs pulled in toward full or no ink.
class SmallPrint
{
public:
    explicit SmallPrint (const ArtworkFonts& fonts);

    // Draws text in colour with capitals capHeight pixels high, standing in the middle of area's
    // height (half a pixel up when that does not fall on a whole pixel) and placed across it as
    // justification says; a text wider than area is narrowed to fit.
    void draw (juce::Graphics& g, const juce::String& text, int capHeight, juce::Rectangle<int> area,
               juce::Justification justification, juce::Colour colour) const;

private:
    const ArtworkFonts& fonts;
};
