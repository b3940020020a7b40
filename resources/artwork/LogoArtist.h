#pragma once

#include "ArtworkFonts.h"

// The maker's logo: a rounded square mark with an M drawn as one stroke, the word MORVIK, and
// the model name ZU49 beside it.
class LogoArtist
{
public:
    static constexpr const char* makerName = "MORVIK";
    static constexpr const char* modelName = "ZU49";

    explicit LogoArtist (const ArtworkFonts& fonts);

    void drawMark (juce::Graphics& g, juce::Rectangle<float> square, juce::Colour plate, juce::Colour glyph) const;

    // Mark, maker name and model name in one row whose height is the mark's; returns the row's
    // width. model may be transparent to leave the model name out.
    float drawLockup (juce::Graphics& g, juce::Point<float> topLeft, float height,
                      juce::Colour plate, juce::Colour glyph, juce::Colour word, juce::Colour model) const;
    float getLockupWidth (float height, bool withModel) const;

    // The lettering of maker and model name, sized by the height of their capitals.
    juce::Font wordFont (float capHeight) const;
    juce::Font modelFont (float capHeight) const;

private:
    const ArtworkFonts& fonts;
};
