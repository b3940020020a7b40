#pragma once

#include "ProductPanelArtist.h"
#include "ResourceNumbers.h"
#include "ScreenArtist.h"

// Every built-in picture by its resource number, and the file each is written to.
class PictureCatalogue
{
public:
    static constexpr int firstIndex = ResourceNumbers::firstPicture;
    static constexpr int lastIndex = ResourceNumbers::lastPicture;

    explicit PictureCatalogue (const ArtworkFonts& fonts);

    juce::Image draw (int index) const;

    static juce::String fileNameFor (int index);
    // The length in bytes the editor expects of the picture's file.
    static int byteLengthOf (int index);

private:
    const ArtworkFonts& fonts;
    LogoArtist logo;
    ProductPanelArtist product;
    ScreenArtist screens;
};
