#pragma once

#include <juce_graphics/juce_graphics.h>

// The typefaces of the artwork, read from DejaVu Sans's font files (Debian's fonts-dejavu-core)
// rather than looked up among the system's fonts, so that every run draws the same glyphs.
class ArtworkFonts
{
public:
    static constexpr const char* regularFileName = "DejaVuSans.ttf";
    static constexpr const char* boldFileName = "DejaVuSans-Bold.ttf";

    explicit ArtworkFonts (const juce::File& folder);

    bool isValid() const noexcept { return regularFace != nullptr && boldFace != nullptr; }
    juce::Font regular (float height) const;
    juce::Font bold (float height) const;

private:
    static juce::Typeface::Ptr load (const juce::File& file);

    juce::Typeface::Ptr regularFace, boldFace;
};
