#pragma once

#include <juce_graphics/juce_graphics.h>

// The typefaces of the artwork, read from DejaVu Sans's font files (Debian's fonts-dejavu-core
// and, for the condensed face, fonts-dejavu-extra) rather than looked up among the system's
// fonts, so that every run draws the same glyphs.
class ArtworkFonts
{
public:
    static constexpr const char* regularFileName = "DejaVuSans.ttf";
    static constexpr const char* boldFileName = "DejaVuSans-Bold.ttf";
    static constexpr const char* condensedBoldFileName = "DejaVuSansCondensed-Bold.ttf";

    // DejaVu Sans's capitals (and figures) are this share of a JUCE font height, ascent plus
    // descent, in every face; their tops stand this share of the height below the font's top.
    static constexpr float capShare = 0.626f;
    static constexpr float capTopShare = 0.171f;

    explicit ArtworkFonts (const juce::File& folder);

    bool isValid() const noexcept { return regularFace != nullptr && boldFace != nullptr && condensedBoldFace != nullptr; }
    juce::Font regular (float height) const;
    juce::Font bold (float height) const;
    juce::Font condensedBold (float height) const;

private:
    static juce::Typeface::Ptr load (const juce::File& file);

    juce::Typeface::Ptr regularFace, boldFace, condensedBoldFace;
};
