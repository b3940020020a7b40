#include "ProductPanelArtist.h"
#include "Palette.h"

namespace
{
    constexpr float bodyCorner = 12.0f;
    constexpr int canvasHeight = ProductPanelArtist::pictureHeight + 1;

    // Knobs and switches share twelve columns across the switch block.
    int columnX (int column)            { return 458 + (column * 454 + 6) / 12; }
    constexpr int switchWidth = 30;
    float columnCentre (int column)     { return (float) columnX (column) + switchWidth * 0.5f; }

    // The keybed: 29 white keys on a 31-pixel pitch between two cheeks.
    constexpr int keysLeft = 219;
    constexpr int keyPitch = 31;
    constexpr int keysTop = 149;
    constexpr int keysBottom = 334;     // below it, the body's front rail
    constexpr int numWhiteKeys = 29;

    void fillCentredText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area)
    {
        g.drawText (text, area, juce::Justification::centred, false);
    }
}

juce::Rectangle<int> ProductPanelArtist::boundsOf (Part part)
{
    switch (part)
    {
        case Part::pads:      return { 10, 136, 183, 183 };
        case Part::switches:  return { 454, 35, 454, 66 };
        case Part::keybed:    return { 208, 142, 920, 199 };
        case Part::knobs:     return { 459, 14, 445, 19 };
        case Part::wheels:    return { 25, 10, 75, 100 };
        case Part::octave:    return { 244, 65, 59, 18 };
        case Part::roll:      return { 338, 65, 28, 18 };
        case Part::transport: return { 244, 65, 182, 42 };
    }

    return {};
}

ProductPanelArtist::ProductPanelArtist (const ArtworkFonts& f, const LogoArtist& l)
    : fonts (f), logo (l), body (drawBody()),
      canvas (juce::Image::ARGB, pictureWidth, canvasHeight, true)
{
    juce::Graphics g (canvas);
    paint (g, Part::pads, PartTone());
}

juce::Image ProductPanelArtist::drawPicture() const
{
    return canvas.getClippedImage ({ 0, 0, pictureWidth, pictureHeight }).createCopy();
}

juce::Image ProductPanelArtist::drawPart (Part part, PartTone::State state) const
{
    const auto area = boundsOf (part);

    if (state == PartTone::State::normal)
        return canvas.getClippedImage (area).createCopy();

    juce::Image image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g (image);
    g.setOrigin (-area.getPosition());
    paint (g, part, PartTone (state));
    return image;
}

PartTone ProductPanelArtist::toneOf (Part part, Part lit, PartTone litTone) const
{
    return part == lit ? litTone : PartTone();
}

void ProductPanelArtist::paint (juce::Graphics& g, Part lit, PartTone litTone) const
{
    g.drawImageAt (body, 0, 0);
    drawPrint (g);
    drawWheels (g, toneOf (Part::wheels, lit, litTone));
    drawPads (g, toneOf (Part::pads, lit, litTone));
    drawKnobs (g, toneOf (Part::knobs, lit, litTone));
    drawSwitches (g, toneOf (Part::switches, lit, litTone));

    // The octave and roll buttons stand in the transport block: they are lit with it, and alone.
    const auto transport = toneOf (Part::transport, lit, litTone);
    drawTransport (g, transport,
                   lit == Part::octave ? litTone : transport,
                   lit == Part::roll ? litTone : transport);
    drawKeybed (g, toneOf (Part::keybed, lit, litTone));
}

juce::Image ProductPanelArtist::drawBody() const
{
    juce::Image image (juce::Image::ARGB, pictureWidth, canvasHeight, true);
    const auto outline = juce::Rectangle<float> (0.0f, 0.0f, (float) pictureWidth, (float) canvasHeight);

    // A smooth finish without grain: noise would not fit the picture into its file length.
    juce::Graphics g (image);
    juce::Path shape;
    shape.addRoundedRectangle (outline, bodyCorner);
    g.setGradientFill (juce::ColourGradient::vertical (Palette::panelTop, 0.0f, Palette::panelBottom, (float) canvasHeight));
    g.fillPath (shape);

    shape.clear();
    shape.addRoundedRectangle (outline.reduced (0.5f), bodyCorner - 0.5f);
    g.setColour (Palette::panelEdge);
    g.strokePath (shape, juce::PathStrokeType (1.0f));

    // the top edge catching the light
    auto sheen = juce::ColourGradient::horizontal (juce::Colours::white.withAlpha (0.0f), bodyCorner,
                                                   juce::Colours::white.withAlpha (0.0f), (float) pictureWidth - bodyCorner);
    sheen.addColour (0.5, juce::Colours::white.withAlpha (0.16f));
    g.setGradientFill (sheen);
    g.fillRect (juce::Rectangle<float> (bodyCorner, 1.0f, (float) pictureWidth - 2.0f * bodyCorner, 1.0f));

    // the recess that holds the keybed, a shade deeper than the body
    g.setColour (juce::Colours::black.withAlpha (0.22f));
    g.fillRoundedRectangle ({ 204.0f, 138.0f, 928.0f, (float) keysBottom + 2.0f - 138.0f }, 4.0f);
    return image;
}

void ProductPanelArtist::drawPrint (juce::Graphics& g) const
{
    g.setColour (Palette::panelPrint);
    g.setFont (fonts.bold (8.5f));
    fillCentredText (g, "PITCH", { 29.0f, 112.0f, 30.0f, 11.0f });
    fillCentredText (g, "MOD", { 66.0f, 112.0f, 30.0f, 11.0f });
    fillCentredText (g, "OCTAVE", { 244.0f, 53.0f, 59.0f, 10.0f });

    // a rule under the transport block
    g.setColour (Palette::panelPrint.withAlpha (0.45f));
    g.fillRect (juce::Rectangle<float> (244.0f, 110.5f, 182.0f, 1.0f));

    const float height = 30.0f;
    const auto width = logo.getLockupWidth (height, false);
    const float x = 1122.0f - width;
    logo.drawLockup (g, { x, 28.0f }, height, Palette::blue, Palette::white, Palette::white, juce::Colours::transparentBlack);

    g.setColour (Palette::white);
    g.setFont (logo.modelFont (15.0f));
    g.drawText (LogoArtist::modelName, juce::Rectangle<float> (x, 70.0f, width, 24.0f), juce::Justification::centredRight, false);

    g.setColour (Palette::panelPrint);
    g.setFont (fonts.bold (8.5f));
    g.drawText ("USB MIDI CONTROLLER", juce::Rectangle<float> (x - 40.0f, 96.0f, width + 40.0f, 11.0f),
                juce::Justification::centredRight, false);
}

void ProductPanelArtist::drawRubberButton (juce::Graphics& g, juce::Rectangle<float> area, float corner, PartTone tone) const
{
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillRoundedRectangle (area.translated (0.0f, 1.0f).expanded (0.5f), corner + 0.5f);

    g.setGradientFill (juce::ColourGradient::vertical (tone (Palette::rubber), area.getY(),
                                                       tone (Palette::rubberDark), area.getBottom()));
    g.fillRoundedRectangle (area, corner);

    g.setColour (tone (Palette::white).withAlpha (0.10f));
    g.fillRect (area.withHeight (1.0f).reduced (corner, 0.0f));
}

void ProductPanelArtist::drawWheels (juce::Graphics& g, PartTone tone) const
{
    const auto well = boundsOf (Part::wheels).toFloat().reduced (1.5f);
    g.setColour (Palette::recess);
    g.fillRoundedRectangle (well, 6.0f);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawRoundedRectangle (well, 6.0f, 1.0f);

    for (int w = 0; w < 2; ++w)
    {
        const juce::Rectangle<float> wheel (33.0f + 37.0f * (float) w, 16.0f, 22.0f, 88.0f);

        juce::ColourGradient roll (tone (juce::Colour (0xff141517)), 0.0f, wheel.getY(),
                                   tone (juce::Colour (0xff141517)), 0.0f, wheel.getBottom(), false);
        roll.addColour (0.3, tone (juce::Colour (0xff45484d)));
        roll.addColour (0.5, tone (juce::Colour (0xff5c5f65)));
        roll.addColour (0.7, tone (juce::Colour (0xff45484d)));
        g.setGradientFill (roll);
        g.fillRoundedRectangle (wheel, 3.0f);

        // the ribs of the rubber rim
        for (float y = wheel.getY() + 4.0f; y < wheel.getBottom() - 3.0f; y += 4.0f)
        {
            g.setColour (juce::Colours::black.withAlpha (0.35f));
            g.fillRect (juce::Rectangle<float> (wheel.getX() + 1.0f, y, wheel.getWidth() - 2.0f, 1.0f));
            g.setColour (juce::Colours::white.withAlpha (0.05f));
            g.fillRect (juce::Rectangle<float> (wheel.getX() + 1.0f, y + 1.0f, wheel.getWidth() - 2.0f, 1.0f));
        }

        // shade toward the sides of the rim
        auto sides = juce::ColourGradient::horizontal (juce::Colours::black.withAlpha (0.45f), wheel.getX(),
                                                       juce::Colours::black.withAlpha (0.45f), wheel.getRight());
        sides.addColour (0.5, juce::Colours::black.withAlpha (0.0f));
        g.setGradientFill (sides);
        g.fillRoundedRectangle (wheel, 3.0f);

        // the marker: the pitch wheel rests in the middle, the mod wheel at its lowest
        const float markY = w == 0 ? wheel.getCentreY() - 1.0f : wheel.getBottom() - 12.0f;
        g.setColour (tone (Palette::white).withAlpha (0.9f));
        g.fillRect (juce::Rectangle<float> (wheel.getX() + 2.0f, markY, wheel.getWidth() - 4.0f, 2.0f));
    }
}

void ProductPanelArtist::drawPads (juce::Graphics& g, PartTone tone) const
{
    const auto area = boundsOf (Part::pads);

    for (int i = 0; i < 16; ++i)
    {
        const juce::Rectangle<float> pad ((float) (area.getX() + (i % 4) * 47), (float) (area.getY() + (i / 4) * 47), 42.0f, 42.0f);

        drawRubberButton (g, pad, 5.0f, tone);

        // the pad's lit rim
        g.setColour (tone (juce::Colour (0xff5a5d63)).withAlpha (0.8f));
        g.drawRoundedRectangle (pad.reduced (0.5f), 4.5f, 1.0f);

        g.setColour (tone (Palette::rubberPrint));
        g.setFont (fonts.bold (9.0f));
        g.drawText (juce::String (i + 1), pad.reduced (5.0f, 4.0f), juce::Justification::bottomLeft, false);
    }
}

void ProductPanelArtist::drawKnobs (juce::Graphics& g, PartTone tone) const
{
    const float cy = 23.5f;

    for (int i = 0; i < 12; ++i)
    {
        const float cx = columnCentre (i);

        g.setColour (tone (juce::Colour (0xff101113)));
        g.fillEllipse (cx - 9.0f, cy - 9.0f, 18.0f, 18.0f);

        juce::ColourGradient cap (tone (juce::Colour (0xff6b6e74)), cx - 4.0f, cy - 5.0f,
                                  tone (juce::Colour (0xff2a2c30)), cx + 5.0f, cy + 7.0f, true);
        g.setGradientFill (cap);
        g.fillEllipse (cx - 7.0f, cy - 7.0f, 14.0f, 14.0f);

        g.setColour (tone (juce::Colour (0xff202124)));
        g.drawEllipse (cx - 7.0f, cy - 7.0f, 14.0f, 14.0f, 0.8f);

        // pointer at twelve o'clock
        g.setColour (tone (Palette::white));
        g.drawLine (cx, cy - 1.5f, cx, cy - 6.5f, 1.6f);
    }
}

void ProductPanelArtist::drawSwitches (juce::Graphics& g, PartTone tone) const
{
    for (int i = 0; i < 36; ++i)
    {
        const juce::Rectangle<float> cap ((float) columnX (i % 12), (float) (37 + (i / 12) * 22), (float) switchWidth, 18.0f);
        drawRubberButton (g, cap, 3.0f, tone);

        g.setColour (tone (Palette::rubberPrint));
        g.setFont (fonts.bold (8.5f));
        fillCentredText (g, juce::String (i + 1), cap);
    }
}

void ProductPanelArtist::drawTransport (juce::Graphics& g, PartTone transport, PartTone octave, PartTone roll) const
{
    // the top row: octave down and up, and tap tempo, which doubles as the roll button
    // as wide as the transport buttons below them, so that DOWN and UP stand on their columns
    const juce::Rectangle<float> down (244.0f, 65.0f, 27.0f, 18.0f), up (275.0f, 65.0f, 27.0f, 18.0f),
                                 tempo (338.0f, 65.0f, 27.0f, 18.0f);
    drawRubberButton (g, down, 3.0f, octave);
    drawRubberButton (g, up, 3.0f, octave);
    drawRubberButton (g, tempo, 3.0f, roll);

    g.setFont (fonts.bold (7.5f));
    g.setColour (octave (Palette::rubberPrint));
    fillCentredText (g, "DOWN", down);
    fillCentredText (g, "UP", up);
    // tempo on top, its second function below in blue
    g.setFont (fonts.bold (6.5f));
    g.setColour (roll (Palette::rubberPrint));
    fillCentredText (g, "TEMPO", tempo.withTrimmedBottom (8.0f).translated (0.0f, 1.0f));
    g.setColour (roll (juce::Colour (0xff4fb8e6)));
    fillCentredText (g, "ROLL", tempo.withTrimmedTop (8.0f).translated (0.0f, -1.0f));

    // Rewind, Fast Forward, Stop, Play, Loop, Record
    for (int i = 0; i < 6; ++i)
    {
        const juce::Rectangle<float> cap ((float) (244 + 31 * i), 87.0f, 27.0f, 20.0f);
        drawRubberButton (g, cap, 3.0f, transport);

        const auto c = cap.getCentre();
        juce::Path icon;

        switch (i)
        {
            case 0:
                icon.addTriangle (c.x - 6.0f, c.y, c.x, c.y - 3.5f, c.x, c.y + 3.5f);
                icon.addTriangle (c.x, c.y, c.x + 6.0f, c.y - 3.5f, c.x + 6.0f, c.y + 3.5f);
                break;
            case 1:
                icon.addTriangle (c.x + 6.0f, c.y, c.x, c.y - 3.5f, c.x, c.y + 3.5f);
                icon.addTriangle (c.x, c.y, c.x - 6.0f, c.y - 3.5f, c.x - 6.0f, c.y + 3.5f);
                break;
            case 2:
                icon.addRectangle (c.x - 3.5f, c.y - 3.5f, 7.0f, 7.0f);
                break;
            case 3:
                icon.addTriangle (c.x - 3.0f, c.y - 4.5f, c.x - 3.0f, c.y + 4.5f, c.x + 4.5f, c.y);
                break;
            case 4:
            {
                // two arrows chasing each other round a loop
                juce::Path loop;
                loop.startNewSubPath (c.x - 5.0f, c.y + 1.0f);
                loop.lineTo (c.x - 5.0f, c.y - 0.5f);
                loop.quadraticTo (c.x - 5.0f, c.y - 3.0f, c.x - 2.5f, c.y - 3.0f);
                loop.lineTo (c.x + 1.5f, c.y - 3.0f);
                loop.startNewSubPath (c.x + 5.0f, c.y - 1.0f);
                loop.lineTo (c.x + 5.0f, c.y + 0.5f);
                loop.quadraticTo (c.x + 5.0f, c.y + 3.0f, c.x + 2.5f, c.y + 3.0f);
                loop.lineTo (c.x - 1.5f, c.y + 3.0f);
                juce::PathStrokeType (1.4f).createStrokedPath (icon, loop);
                icon.addTriangle (c.x + 1.0f, c.y - 5.5f, c.x + 1.0f, c.y - 0.5f, c.x + 4.0f, c.y - 3.0f);
                icon.addTriangle (c.x - 1.0f, c.y + 0.5f, c.x - 1.0f, c.y + 5.5f, c.x - 4.0f, c.y + 3.0f);
                break;
            }
            default:
                break;
        }

        if (i == 5)
        {
            g.setColour (transport (Palette::recordRed));
            g.fillEllipse (c.x - 4.0f, c.y - 4.0f, 8.0f, 8.0f);
        }
        else
        {
            g.setColour (transport (Palette::rubberPrint));
            g.fillPath (icon);
        }
    }
}

void ProductPanelArtist::drawKeybed (juce::Graphics& g, PartTone tone) const
{
    const auto area = boundsOf (Part::keybed).toFloat().withBottom ((float) keysBottom);

    // the key slip with its strip of felt, the dark bed, and the cheeks at both ends
    g.setColour (juce::Colour (0xff0b0b0c));
    g.fillRect (area);
    g.setColour (Palette::felt);
    g.fillRect (juce::Rectangle<float> ((float) keysLeft - 1.0f, (float) keysTop - 3.0f, numWhiteKeys * (float) keyPitch + 1.0f, 2.0f));

    for (auto cheekX : { area.getX(), (float) (keysLeft + numWhiteKeys * keyPitch) })
    {
        const juce::Rectangle<float> cheek (cheekX, area.getY(), (float) keysLeft - area.getX() - 1.0f, area.getHeight());
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff2a2c30), cheek.getY(),
                                                           juce::Colour (0xff1b1c1f), cheek.getBottom()));
        g.fillRect (cheek);
        g.setColour (juce::Colours::white.withAlpha (0.07f));
        g.fillRect (cheek.withWidth (1.0f));
    }

    const float keyBottom = area.getBottom();

    for (int k = 0; k < numWhiteKeys; ++k)
    {
        const juce::Rectangle<float> key ((float) (keysLeft + keyPitch * k), (float) keysTop, (float) keyPitch - 1.0f,
                                          keyBottom - (float) keysTop);
        juce::Path shape;
        shape.addRoundedRectangle (key.getX(), key.getY(), key.getWidth(), key.getHeight() - 1.0f, 2.5f, 2.5f,
                                   false, false, true, true);

        juce::ColourGradient ivory (tone (Palette::ivoryShade), 0.0f, key.getY(), tone (Palette::ivory), 0.0f, key.getBottom(), false);
        ivory.addColour (0.07, tone (Palette::ivory));
        ivory.addColour (0.93, tone (juce::Colour (0xfff1f1ef)));
        ivory.addColour (0.955, tone (juce::Colour (0xffdcdcda)));
        g.setGradientFill (ivory);
        g.fillPath (shape);
    }

    // black keys: C#, D#, F#, G#, A#, each a little off the gap between its white neighbours
    const int after[] = { 0, 1, 3, 4, 5 };
    const float nudge[] = { -2.0f, 2.0f, -3.0f, 0.0f, 3.0f };

    for (int octave = 0; octave < 4; ++octave)
    {
        for (int b = 0; b < 5; ++b)
        {
            const float gapX = (float) (keysLeft + keyPitch * (7 * octave + after[b] + 1)) - 0.5f;
            const juce::Rectangle<float> key (gapX + nudge[b] - 9.0f, (float) keysTop, 18.0f, 118.0f);

            g.setColour (juce::Colours::black.withAlpha (0.22f));
            g.fillRoundedRectangle (key.translated (1.5f, 2.0f).expanded (1.0f, 0.0f), 3.0f);

            g.setColour (tone (Palette::ebony));
            g.fillRoundedRectangle (key, 2.0f);

            const auto top = juce::Rectangle<float> (key.getX() + 2.0f, key.getY(), key.getWidth() - 4.0f, key.getHeight() - 12.0f);
            g.setGradientFill (juce::ColourGradient::vertical (tone (juce::Colour (0xff151618)), top.getY(),
                                                               tone (juce::Colour (0xff222327)), top.getBottom()));
            g.fillRect (top);

            const auto front = juce::Rectangle<float> (key.getX() + 1.0f, top.getBottom(), key.getWidth() - 2.0f, 10.0f);
            g.setGradientFill (juce::ColourGradient::vertical (tone (Palette::ebonySheen), front.getY(),
                                                               tone (juce::Colour (0xff18191b)), front.getBottom()));
            g.fillRoundedRectangle (front, 1.5f);

            g.setColour (tone (juce::Colour (0xff4a4c51)).withAlpha (0.6f));
            g.fillRect (juce::Rectangle<float> (top.getX(), top.getY(), 1.0f, top.getHeight()));
        }
    }
}
