#pragma once

#include "ArtworkFonts.h"
#include "LogoArtist.h"

// The pictures of the program's own screens: the editor's background, its tab and main-page
// buttons, the bank arrows, the keybed divider, the device setup window and the About picture.
class ScreenArtist
{
public:
    enum class ButtonState { normal, over, down };

    ScreenArtist (const ArtworkFonts& fonts, const LogoArtist& logo);

    juce::Image drawEditorBackground() const;            // 1200 x 700, opaque, no alpha channel
    // Tabs meet in a gutter of the blue band, half of it drawn by each: the same between any
    // two tabs whatever their states. The ends of the row have none.
    struct TabEdges { bool startsRow = false, endsRow = false; };
    juce::Image drawTab (const juce::String& caption, int width, ButtonState state, TabEdges edges) const;
    juce::Image drawMainButton (const juce::String& caption, ButtonState state) const;
    juce::Image drawArrow (bool pointsLeft, ButtonState state) const;
    juce::Image drawDivider() const;
    juce::Image drawDeviceSetupBackground() const;
    juce::Image drawDeviceListPanel() const;
    juce::Image drawAbout() const;

    // Where the editor page puts the product picture; its shadow is part of the background.
    static juce::Rectangle<int> productPictureArea() { return { 24, 50, 1151, 340 }; }

private:
    void fillGround (juce::Image& image, juce::Rectangle<int> area, juce::int64 seed) const;

    const ArtworkFonts& fonts;
    const LogoArtist& logo;
};
