/*
 * Draws the program's screens and their controls in code, each method returning a new image of
 * fixed height. The screens with a textured background start with fillGround and then lay bands,
 * shadows, rules and text over it. The controls are drawn on transparent images, so that whatever
 * lies behind shows around their rounded or pointed shapes, and ButtonState selects their colours.
 * Nothing is kept between calls except the references to the fonts and the logo, so the methods
 * can be called in any order.
 */
#include "ScreenArtist.h"
#include "Grain.h"
#include "Palette.h"

// Both arguments are held by reference and must outlive this object.
ScreenArtist::ScreenArtist (const ArtworkFonts& f, const LogoArtist& l) : fonts (f), logo (l)
{
}

// Callers run this before they draw anything else, so the grain stays in the ground and doesn't
// touch lettering, bands or shadows. Each passes a constant seed of its own.
void ScreenArtist::fillGround (juce::Image& image, juce::Rectangle<int> area, juce::int64 seed) const
{
    {
        // The inner scope ends this drawing context before Grain::apply works on the same image.
        juce::Graphics g (image);
        g.setColour (Palette::ground);
        g.fillRect (area);
    }

    Grain::apply (image, area, 2, seed);
}

juce::Image ScreenArtist::drawEditorBackground() const
{
    constexpr int width = 1200, height = 700, bandHeight = 41, fieldEnd = 448;
    juce::Image image (juce::Image::RGB, width, height, true);
    // Only the field between the title band and the lower blue band, rows 41 to 448, gets the
    // ground; the fills below cover the rest of the image.
    fillGround (image, { 0, bandHeight, width, fieldEnd - bandHeight }, 0x29);

    juce::Graphics g (image);

    // the title band with the logo, and the blue line under it
    g.setColour (Palette::white);
    g.fillRect (0, 0, width, bandHeight);
    logo.drawLockup (g, { 14.0f, 8.0f }, 25.0f, Palette::blue, Palette::white, Palette::ink, Palette::blue);
    g.setColour (Palette::softInk);
    g.setFont (fonts.bold (13.0f));
    g.drawText ("Preset Editor", juce::Rectangle<int> (width - 214, 0, 200, bandHeight), juce::Justification::centredRight, false);

    g.setColour (Palette::blue);
    g.fillRect (0, bandHeight, width, 2);
    // The shade starts right under the two-pixel line, at row 43, and fades to nothing at 51. The
    // gradient's ends must match the rectangle filled next, or the shade would stop at a visible
    // edge.
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (0.16f), (float) bandHeight + 2.0f,
                                                       juce::Colours::black.withAlpha (0.0f), (float) bandHeight + 10.0f));
    g.fillRect (0, bandHeight + 2, width, 8);

    // the shadow that the controller picture casts on the field
    juce::Path panel;
    // The path only gives the shadow its shape and is never filled. The area comes from
    // productPictureArea, so moving the picture there moves its shadow as well.
    panel.addRoundedRectangle (productPictureArea().toFloat(), 12.0f);
    juce::DropShadow (juce::Colours::black.withAlpha (0.45f), 16, { 0, 6 }).drawForPath (g, panel);

    // the band that carries the tab row and the pages
    g.setColour (Palette::blue);
    // Drawn after the shadow, so that nothing of it can show on the blue.
    g.fillRect (0, fieldEnd, width, height - fieldEnd);
    return image;
}

juce::Image ScreenArtist::drawTab (const juce::String& caption, int width, ButtonState state, TabEdges edges) const
{
    constexpr int height = 40;
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);

    // A pressed tab takes the blue of the band, so it seems to open into the page below it; its
    // caption then has to turn white to stay readable.
    const auto background = state == ButtonState::down ? Palette::blue
                          : state == ButtonState::over ? Palette::lightGrey
                                                       : Palette::white;
    g.setColour (background);
    g.fillAll();

    g.setColour (Palette::blue);

    // Each tab draws one blue column on a side where it has a neighbour, so two tabs side by side
    // make a gutter of two pixels.
    if (! edges.startsRow)
        g.fillRect (0, 0, 1, height);

    if (! edges.endsRow)
        g.fillRect (width - 1, 0, 1, height);

    g.setColour (state == ButtonState::down ? Palette::white : Palette::blue);
    g.setFont (fonts.bold (15.0f));
    g.drawText (caption, juce::Rectangle<int> (0, 0, width, height), juce::Justification::centred, false);
    return image;
}

juce::Image ScreenArtist::drawMainButton (const juce::String& caption, ButtonState state) const
{
    constexpr int width = 249, height = 35;
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);

    const auto plate = juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height);
    // Only over has a look of its own; down gives the same plate as normal.
    g.setColour (state == ButtonState::over ? Palette::lightGrey : Palette::white);
    g.fillRoundedRectangle (plate, 6.0f);

    g.setColour (Palette::blue);
    g.setFont (fonts.bold (14.0f));
    g.drawText (caption, plate.toNearestInt(), juce::Justification::centred, false);
    return image;
}

juce::Image ScreenArtist::drawArrow (bool pointsLeft, ButtonState state) const
{
    constexpr int width = 17, height = 26;
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);

    juce::Path triangle;
    // The two directions mirror each other about the middle of the 17 pixel width: 2 becomes 15
    // and 14.5 becomes 2.5.
    const float tipX = pointsLeft ? 2.0f : 15.0f, baseX = pointsLeft ? 14.5f : 2.5f;
    triangle.addTriangle (tipX, 13.0f, baseX, 2.5f, baseX, 23.5f);
    triangle = triangle.createPathWithRoundedCorners (1.5f);

    if (state == ButtonState::down)
    {
        // The outline runs inside the solid arrow's edge, so that pressing it leaves its box
        // where it was.
        g.reduceClipRegion (triangle);
        g.setColour (Palette::white);
        // A stroke of 3 is centred on the edge, and the clip removes the outer half, leaving a
        // line about 1.5 pixels wide inside the arrow.
        g.strokePath (triangle, juce::PathStrokeType (3.0f, juce::PathStrokeType::mitered));
    }
    else
    {
        g.setColour (state == ButtonState::over ? Palette::lightGrey : Palette::white);
        g.fillPath (triangle);
    }

    return image;
}

juce::Image ScreenArtist::drawDivider() const
{
    constexpr int width = 3, height = 191;
    juce::Image image (juce::Image::ARGB, width, height, true);

    // Set pixel by pixel: alpha 127 is the half that survives the PNG file's straight alpha
    // as pure white.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, x == 1 ? Palette::white : Palette::white.withAlpha ((juce::uint8) 127));

    return image;
}

juce::Image ScreenArtist::drawDeviceSetupBackground() const
{
    constexpr int width = 360, height = 425, bandHeight = 35;
    juce::Image image (juce::Image::ARGB, width, height, true);
    // The ground fills the whole image, so the window comes out opaque even though the format has
    // an alpha channel.
    fillGround (image, image.getBounds(), 0x27);

    juce::Graphics g (image);
    g.setColour (Palette::blue);
    g.fillRect (0, 0, width, bandHeight);
    g.setColour (Palette::white);
    g.setFont (fonts.bold (17.0f));
    g.drawText ("Device Setup", juce::Rectangle<int> (15, 0, width - 30, bandHeight), juce::Justification::centredLeft, false);

    // The shade begins where the blue band ends, at row 35, and is gone by 41.
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (0.14f), (float) bandHeight,
                                                       juce::Colours::black.withAlpha (0.0f), (float) bandHeight + 6.0f));
    g.fillRect (0, bandHeight, width, 6);

    // a rule halfway between the lower list panel (ending at 369) and the row of buttons (381)
    g.setColour (Palette::groundLine);
    g.fillRect (15, 375, width - 30, 1);
    return image;
}

// One blank panel serves both lists. Its corners stay transparent, so the ground of the setup
// window shows around them.
juce::Image ScreenArtist::drawDeviceListPanel() const
{
    constexpr int width = 327, height = 141;
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    g.setColour (Palette::blue);
    g.fillRoundedRectangle (juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height), 6.0f);
    return image;
}

// The artwork ends with the rule at row 118. The space below is left empty for text drawn over the
// picture, such as the version line that ReviewSheet puts at 133 and the notices in the last 50
// rows.
juce::Image ScreenArtist::drawAbout() const
{
    constexpr int width = 484, height = 267;
    juce::Image image (juce::Image::ARGB, width, height, true);
    fillGround (image, image.getBounds(), 0x01);

    juce::Graphics g (image);
    g.setColour (Palette::blue);
    g.fillRect (0, 0, width, 5);

    const float lockupHeight = 46.0f;
    // Measured at the same height it is drawn at, or the centring would be off: a lockup 300 wide
    // would start at (484 - 300) / 2 = 92.
    const auto lockupWidth = logo.getLockupWidth (lockupHeight, true);
    logo.drawLockup (g, { ((float) width - lockupWidth) * 0.5f, 34.0f }, lockupHeight,
                     Palette::blue, Palette::white, Palette::ink, Palette::blue);

    g.setColour (Palette::softInk);
    g.setFont (fonts.regular (13.0f));
    // The two escaped bytes are a middle dot in UTF-8. CharPointer_UTF8 is needed because a
    // juce::String made from a plain char literal expects ASCII.
    g.drawText (juce::String (juce::CharPointer_UTF8 ("USB MIDI Keyboard Controller  \xc2\xb7  Preset Editor")),
                juce::Rectangle<int> (0, 90, width, 18),
                juce::Justification::centred, false);

    g.setColour (Palette::groundLine);
    g.fillRect (60, 118, width - 120, 1);
    return image;
}
