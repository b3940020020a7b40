#include "ProductPanelArtist.h"
#include "Palette.h"

namespace
{
    constexpr float bodyCorner = 12.0f;
    constexpr int canvasHeight = ProductPanelArtist::pictureHeight + 1;

    // Knobs and switches share twelve columns across the switch block.
    int columnX (int column)            { return 458 + (column * 454 + 6) / 12; }
    constexpr int switchWidth = 30;

    // The keybed: 29 white keys on a 31-pixel pitch between two cheeks.
    constexpr int keysLeft = 219;
    constexpr int keyPitch = 31;
    constexpr int keysTop = 149;
    constexpr int keysBottom = 334;     // below it, the body's front rail
    constexpr int numWhiteKeys = 29;

    // The height in pixels of the capitals and figures of the small print.
    constexpr int printCaps = 6;
    constexpr int padNumberCaps = 7;

    // Where each knob's pointer stands, in eighths of a turn clockwise from twelve o'clock:
    // whole eighths keep the pointers on the pixel grid.
    const int knobPointers[] = { -3, -1, 0, 2, -2, 1, 3, 0, -1, 1, -3, 2 };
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
    : logo (l), smallPrint (f), body (drawBody()),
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
    const auto outline = juce::Rectangle<float> (0.0f, 0.0f, (float) pictureWidth, (float) pictureHeight);

    // A smooth finish without grain: noise would not fit the picture into its file length.
    juce::Graphics g (image);

    // The keybed part reaches one row below the picture, where nobody sees it: the rim's colour
    // keeps that row opaque.
    g.setColour (Palette::panelEdge);
    g.fillRect (boundsOf (Part::keybed).withTop (pictureHeight).withHeight (1));

    // The rim: the whole outline in the edge colour, the finish one pixel inside it, so that
    // all four sides and corners come out alike. Drawn with a pixel to spare all round: shapes
    // that end exactly on an image's edge lose a little of their last column there.
    {
        juce::Image shape (juce::Image::ARGB, pictureWidth + 2, pictureHeight + 2, true);
        juce::Graphics sg (shape);
        sg.setOrigin (1, 1);
        sg.setColour (Palette::panelEdge);
        sg.fillRoundedRectangle (outline, bodyCorner);
        sg.setGradientFill (juce::ColourGradient::vertical (Palette::panelTop, 0.0f, Palette::panelBottom, (float) pictureHeight));
        sg.fillRoundedRectangle (outline.reduced (1.0f), bodyCorner - 1.0f);
        g.drawImageAt (shape, -1, -1);
    }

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
    const auto centred = juce::Justification::centred;
    smallPrint.draw (g, "PITCH", printCaps, { 29, 113, 30, printCaps }, centred, Palette::panelPrint);
    smallPrint.draw (g, "MOD", printCaps, { 66, 113, 30, printCaps }, centred, Palette::panelPrint);
    smallPrint.draw (g, "OCTAVE", printCaps, { 244, 56, 59, printCaps }, centred, Palette::panelPrint);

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

    const auto right = juce::roundToInt (x + width);
    smallPrint.draw (g, "USB MIDI CONTROLLER", printCaps, { right - 160, 99, 160, printCaps },
                     juce::Justification::centredRight, Palette::panelPrint);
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

void ProductPanelArtist::drawRecordLamp (juce::Graphics& g, juce::Point<float> centre, PartTone tone) const
{
    // A red lamp behind a black bezel: it stays red in every state, and the bezel keeps it
    // standing out on the blue of a lit block.
    const auto lit = tone.getState() == PartTone::State::down;
    g.setColour (lit ? juce::Colour (0xff061a26) : Palette::recess);
    g.fillEllipse (juce::Rectangle<float> (11.0f, 11.0f).withCentre (centre));
    g.setColour (tone.getState() == PartTone::State::over ? Palette::recordRed.brighter (0.1f) : Palette::recordRed);
    g.fillEllipse (juce::Rectangle<float> (7.0f, 7.0f).withCentre (centre));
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

        const auto corner = pad.toNearestInt();
        smallPrint.draw (g, juce::String (i + 1), padNumberCaps,
                         { corner.getX() + 5, corner.getBottom() - 5 - padNumberCaps, 20, padNumberCaps },
                         juce::Justification::left, tone.print (Palette::rubberPrint));
    }
}

void ProductPanelArtist::drawKnobs (juce::Graphics& g, PartTone tone) const
{
    // As tall as the knob row: a black edge that stays black in every state, a skirt, a domed
    // cap, and a white pointer across both.
    const float cy = 23.5f, skirtRadius = 9.5f, capRadius = 6.0f;

    for (int i = 0; i < 12; ++i)
    {
        const float cx = (float) columnX (i) + switchWidth * 0.5f;
        const auto circle = [cx, cy] (float r) { return juce::Rectangle<float> (cx - r, cy - r, 2.0f * r, 2.0f * r); };

        g.setColour (Palette::panelEdge);
        g.fillEllipse (circle (skirtRadius));
        g.setGradientFill (juce::ColourGradient::vertical (tone (juce::Colour (0xff44474c)), cy - skirtRadius,
                                                           tone (juce::Colour (0xff26282b)), cy + skirtRadius));
        g.fillEllipse (circle (skirtRadius - 1.0f));

        juce::ColourGradient cap (tone (juce::Colour (0xff5f6268)), cx - 3.0f, cy - 4.0f,
                                  tone (juce::Colour (0xff2a2c30)), cx + 4.0f, cy + 6.0f, true);
        g.setGradientFill (cap);
        g.fillEllipse (circle (capRadius));
        g.setColour (Palette::panelEdge);
        g.drawEllipse (circle (capRadius + 0.5f), 1.0f);

        // The pointer, two pixels wide: upright and level ones lie exactly on pixel columns or
        // rows, slanted ones on the pixels' diagonals.
        const auto angle = juce::MathConstants<float>::pi * 0.25f * (float) knobPointers[i];
        const auto direction = juce::Point<float> (std::sin (angle), -std::cos (angle));
        const auto level = std::abs (direction.y) < 0.01f;
        const auto pivot = juce::Point<float> (cx, level ? cy + 0.5f : cy);
        g.setColour (tone.print (Palette::white));
        g.drawLine ({ pivot + direction * 1.0f, pivot + direction * (skirtRadius - 1.0f) }, 2.0f);
    }
}

void ProductPanelArtist::drawSwitches (juce::Graphics& g, PartTone tone) const
{
    for (int i = 0; i < 36; ++i)
    {
        const juce::Rectangle<float> cap ((float) columnX (i % 12), (float) (37 + (i / 12) * 22), (float) switchWidth, 18.0f);
        drawRubberButton (g, cap, 3.0f, tone);

        smallPrint.draw (g, juce::String (i + 1), printCaps, cap.toNearestInt(), juce::Justification::centred,
                         tone.print (Palette::rubberPrint));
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

    const auto centred = juce::Justification::centred;
    const auto inside = [] (juce::Rectangle<float> cap) { return cap.toNearestInt().reduced (2, 0); };
    smallPrint.draw (g, "DOWN", printCaps, inside (down), centred, octave.print (Palette::rubberPrint));
    smallPrint.draw (g, "UP", printCaps, inside (up), centred, octave.print (Palette::rubberPrint));
    // tempo on top, its second function below in blue
    const auto tempoCap = inside (tempo);
    smallPrint.draw (g, "TEMPO", printCaps, tempoCap.withY (tempoCap.getY() + 2).withHeight (printCaps), centred,
                     roll.print (Palette::rubberPrint));
    smallPrint.draw (g, "ROLL", printCaps, tempoCap.withY (tempoCap.getY() + 10).withHeight (printCaps), centred,
                     roll.print (Palette::secondFunction));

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
                // two arrows chasing each other round a loop, its straight strokes on whole pixels
                const auto l = c + juce::Point<float> (0.5f, 0.0f);
                juce::Path loop;
                loop.startNewSubPath (l.x - 5.0f, l.y + 1.0f);
                loop.lineTo (l.x - 5.0f, l.y - 0.5f);
                loop.quadraticTo (l.x - 5.0f, l.y - 3.0f, l.x - 2.5f, l.y - 3.0f);
                loop.lineTo (l.x + 1.5f, l.y - 3.0f);
                loop.startNewSubPath (l.x + 5.0f, l.y - 1.0f);
                loop.lineTo (l.x + 5.0f, l.y + 0.5f);
                loop.quadraticTo (l.x + 5.0f, l.y + 3.0f, l.x + 2.5f, l.y + 3.0f);
                loop.lineTo (l.x - 1.5f, l.y + 3.0f);
                juce::PathStrokeType (2.0f).createStrokedPath (icon, loop);
                icon.addTriangle (l.x + 1.0f, l.y - 5.5f, l.x + 1.0f, l.y - 0.5f, l.x + 4.0f, l.y - 3.0f);
                icon.addTriangle (l.x - 1.0f, l.y + 0.5f, l.x - 1.0f, l.y + 5.5f, l.x - 4.0f, l.y + 3.0f);
                break;
            }
            default:
                break;
        }

        if (i == 5)
        {
            drawRecordLamp (g, c, transport);
        }
        else
        {
            g.setColour (transport.print (Palette::rubberPrint));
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
