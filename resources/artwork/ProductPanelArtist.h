#pragma once

#include "ArtworkFonts.h"
#include "LogoArtist.h"
#include "PartTone.h"
#include "SmallPrint.h"

// The controller seen from above: a dark body with the pitch and mod wheels, 16 pads, the
// transport block, 12 knobs, 36 switches, the 49-key keybed and the maker's logo. Each clickable
// part stands in a fixed rectangle, and its pictures are that rectangle drawn in one tone while
// the rest stays as it is, so that a part's normal picture equals the same area of the whole
// picture.
class ProductPanelArtist
{
public:
    enum class Part { pads, switches, keybed, knobs, wheels, octave, roll, transport };

    static constexpr int pictureWidth = 1151;
    static constexpr int pictureHeight = 340;

    static juce::Rectangle<int> boundsOf (Part part);

    ProductPanelArtist (const ArtworkFonts& fonts, const LogoArtist& logo);

    juce::Image drawPicture() const;
    juce::Image drawPart (Part part, PartTone::State state) const;

private:
    void paint (juce::Graphics& g, Part lit, PartTone litTone) const;
    PartTone toneOf (Part part, Part lit, PartTone litTone) const;

    juce::Image drawBody() const;
    void drawPrint (juce::Graphics& g) const;
    void drawWheels (juce::Graphics& g, PartTone tone) const;
    void drawPads (juce::Graphics& g, PartTone tone) const;
    void drawKnobs (juce::Graphics& g, PartTone tone) const;
    void drawSwitches (juce::Graphics& g, PartTone tone) const;
    void drawTransport (juce::Graphics& g, PartTone transport, PartTone octave, PartTone roll) const;
    void drawKeybed (juce::Graphics& g, PartTone tone) const;

    void drawRubberButton (juce::Graphics& g, juce::Rectangle<float> area, float corner, PartTone tone) const;
    void drawRecordLamp (juce::Graphics& g, juce::Point<float> centre, PartTone tone) const;

    const LogoArtist& logo;
    SmallPrint smallPrint;
    juce::Image body;
    juce::Image canvas;   // the whole picture in its normal tones, one row taller for the keybed
};
