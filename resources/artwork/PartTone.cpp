/*
 * Turns a material or legend colour into the one its part's state calls for, leaving it alone when
 * normal and otherwise blending it with white or blue.
 */
#include "PartTone.h"
#include "Palette.h"

juce::Colour PartTone::operator() (juce::Colour colour) const
{
    const auto brightness = colour.getPerceivedBrightness();

    switch (state)
    {
        case State::normal:
            return colour;

        case State::over:
            if (brightness > 0.8f)
                return colour.interpolatedWith (juce::Colour (0xff9bd8f3), 0.45f);

            // a light touch, so that the print on the rubber keeps its contrast
            return colour.interpolatedWith (Palette::white, 0.12f);

        case State::down:
        {
            // The two formulas meet at brightness 0.5, where both come to plain blue; black keeps
            // 0.4 of the blue's brightness and white ends 55% of the way to white, so shading
            // survives the tint.
            const auto tinted = brightness < 0.5f
                                    ? Palette::blue.withMultipliedBrightness (0.4f + 1.2f * brightness)
                                    : Palette::blue.interpolatedWith (Palette::white, (brightness - 0.5f) * 1.1f);
            return tinted.withAlpha (colour.getAlpha());
        }
    }

    return colour;
}

juce::Colour PartTone::print (juce::Colour colour) const
{
    switch (state)
    {
        case State::normal: return colour;
        case State::over:   return colour.interpolatedWith (Palette::white, 0.6f);
        case State::down:   return colour.interpolatedWith (Palette::white, 0.85f);
    }

    return colour;
}
