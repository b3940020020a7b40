// The legends printed on the controller picture and its parts stay readable in every state: each
// stands at 4.5:1 or more to the ground right around it, and the small print has capitals of six
// pixels and more.

#include "ResourceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
    double linear (juce::uint8 channel)
    {
        const auto c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow ((c + 0.055) / 1.055, 2.4);
    }

    // Relative luminance of an opaque colour, as the usual contrast ratio counts it.
    double luminance (juce::Colour c)
    {
        return 0.2126 * linear (c.getRed()) + 0.7152 * linear (c.getGreen()) + 0.0722 * linear (c.getBlue());
    }

    double contrast (double a, double b)
    {
        return (std::max (a, b) + 0.05) / (std::min (a, b) + 0.05);
    }

    double median (std::vector<double> values)
    {
        if (values.empty())
            return 0.0;

        std::sort (values.begin(), values.end());
        return values[values.size() / 2];
    }

    bool isRed (juce::Colour c)
    {
        return c.getRed() >= 150 && c.getRed() >= 2 * c.getGreen() && c.getRed() >= 2 * c.getBlue();
    }

    enum class Ink { print, lamp };

    struct Legend
    {
        int pixels = 0;          // how many pixels the legend inks
        double contrast = 0.0;   // its typical pixel against the typical ground right around it
        int inkedRows = 0;       // rows holding pixels at 4.5:1 or more
    };

    // Measures the one legend inside area, whose edge must be ground. Printed legends are the
    // pixels that stand out from the edge's colour; a lamp's are its red pixels. The ground
    // is every other pixel within two of the legend.
    Legend measure (const juce::Image& image, juce::Rectangle<int> area, Ink ink)
    {
        const auto lum = [&image] (int x, int y) { return luminance (image.getPixelAt (x, y)); };

        std::vector<double> edge;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (x == area.getX() || y == area.getY() || x == area.getRight() - 1 || y == area.getBottom() - 1)
                    edge.push_back (lum (x, y));

        const auto edgeLum = median (edge);
        std::set<std::pair<int, int>> legend;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (ink == Ink::lamp ? isRed (image.getPixelAt (x, y)) : contrast (lum (x, y), edgeLum) >= 1.6)
                    legend.insert ({ x, y });

        std::vector<double> inked, ground;

        for (int y = area.getY(); y < area.getBottom(); ++y)
        {
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                if (legend.count ({ x, y }) != 0)
                {
                    inked.push_back (lum (x, y));
                    continue;
                }

                bool near = false;
                for (int dy = -2; dy <= 2 && ! near; ++dy)
                    for (int dx = -2; dx <= 2 && ! near; ++dx)
                        near = legend.count ({ x + dx, y + dy }) != 0;

                if (near)
                    ground.push_back (lum (x, y));
            }
        }

        Legend result;
        result.pixels = (int) legend.size();

        if (legend.empty() || ground.empty())
            return result;

        const auto groundLum = median (ground);
        result.contrast = contrast (median (inked), groundLum);

        std::set<int> rows;
        for (const auto& [x, y] : legend)
            if (contrast (lum (x, y), groundLum) >= 4.5)
                rows.insert (y);

        result.inkedRows = (int) rows.size();
        return result;
    }

    enum class State { over, normal, down };

    struct LegendCase
    {
        std::string name;
        int overIndex;                 // the part's over picture; normal and down follow; 0: the product picture
        juce::Rectangle<int> area;     // in the picture, around the legend with ground at its edge
        Ink ink;
        int capHeight;                 // the least height of its lettering; 0 for symbols
    };

    struct LegendInState
    {
        LegendCase legend;
        State state;
    };

    int switchColumnX (int column)
    {
        return 4 + (column * 454 + 6) / 12;
    }

    // The buttons of the transport block's top row: octave down and up, and tempo with roll
    // below it. x is the button's left edge within the block.
    void addTopRow (std::vector<LegendCase>& cases, const std::string& part, int overIndex, bool octave, int tempoX)
    {
        if (octave)
        {
            cases.push_back ({ part + "Down", overIndex, { 2, 1, 23, 16 }, Ink::print, 6 });
            cases.push_back ({ part + "Up", overIndex, { 33, 1, 23, 16 }, Ink::print, 6 });
        }

        if (tempoX >= 0)
        {
            cases.push_back ({ part + "Tempo", overIndex, { tempoX + 2, 1, 23, 8 }, Ink::print, 6 });
            cases.push_back ({ part + "Roll", overIndex, { tempoX + 2, 9, 23, 8 }, Ink::print, 6 });
        }
    }

    std::vector<LegendCase> partLegends()
    {
        std::vector<LegendCase> cases;

        for (int i = 0; i < 16; ++i)
            cases.push_back ({ "PadNumber" + std::to_string (i + 1), 3,
                               { (i % 4) * 47 + 3, (i / 4) * 47 + 3, 36, 36 }, Ink::print, 6 });

        for (int i = 0; i < 36; ++i)
            cases.push_back ({ "SwitchNumber" + std::to_string (i + 1), 6,
                               { switchColumnX (i % 12) + 2, 3 + (i / 12) * 22, 26, 16 }, Ink::print, 6 });

        addTopRow (cases, "Octave", 18, true, -1);
        addTopRow (cases, "RollButton", 21, false, 0);
        addTopRow (cases, "Transport", 24, true, 94);

        const char* const transportButtons[] = { "Rewind", "FastForward", "Stop", "Play", "Loop", "Record" };

        for (int i = 0; i < 6; ++i)
            cases.push_back ({ std::string ("Transport") + transportButtons[i], 24, { 31 * i + 2, 23, 23, 18 },
                               i == 5 ? Ink::lamp : Ink::print, 0 });

        return cases;
    }

    std::vector<LegendInState> partLegendsInEveryState()
    {
        std::vector<LegendInState> all;

        for (const auto& legend : partLegends())
            for (auto state : { State::over, State::normal, State::down })
                all.push_back ({ legend, state });

        return all;
    }

    const char* stateName (State state)
    {
        return state == State::over ? "Over" : state == State::down ? "Down" : "Normal";
    }

    void PrintTo (const LegendInState& legend, std::ostream* out)
    {
        *out << legend.legend.name << ' ' << stateName (legend.state);
    }

    class PartLegends : public ::testing::TestWithParam<LegendInState> {};
}

TEST_P (PartLegends, StandOutFromTheirGround)
{
    const auto& [legend, state] = GetParam();
    const auto index = legend.overIndex + (int) state;
    const auto image = ResourceTable::getImage (index);
    ASSERT_TRUE (image.isValid());
    ASSERT_TRUE (image.getBounds().contains (legend.area));

    const auto measured = measure (image, legend.area, legend.ink);

    EXPECT_GE (measured.pixels, 8) << "resource " << index << ": the legend is there";
    EXPECT_GE (measured.contrast, 4.5) << "resource " << index;
    EXPECT_GE (measured.inkedRows, legend.capHeight) << "resource " << index << ": lettering height";

    if (legend.ink == Ink::lamp)
    {
        const auto centre = image.getPixelAt (legend.area.getCentreX(), legend.area.getCentreY());
        EXPECT_TRUE (isRed (centre)) << "resource " << index << ": the lamp is red, not " << centre.toDisplayString (false);
    }
}

INSTANTIATE_TEST_SUITE_P (EveryState, PartLegends, ::testing::ValuesIn (partLegendsInEveryState()),
                          [] (const ::testing::TestParamInfo<LegendInState>& legendInfo)
                          {
                              return legendInfo.param.legend.name + stateName (legendInfo.param.state);
                          });

TEST (PanelPrint, StandsOutFromTheBody)
{
    const auto product = ResourceTable::getImage (2);

    struct Print { const char* text; juce::Rectangle<int> area; };
    const Print prints[] = { { "OCTAVE", { 250, 52, 47, 12 } },
                             { "PITCH", { 30, 111, 28, 12 } },
                             { "MOD", { 67, 111, 28, 12 } },
                             { "USB MIDI CONTROLLER", { 1030, 95, 118, 13 } } };

    for (const auto& print : prints)
    {
        SCOPED_TRACE (print.text);
        const auto measured = measure (product, print.area, Ink::print);

        EXPECT_GE (measured.pixels, 20);
        EXPECT_GE (measured.contrast, 4.5);
        EXPECT_GE (measured.inkedRows, 6);
    }
}

TEST (EditorBackground, TitleStandsOutFromTheBand)
{
    // "Preset Editor" at the right of the white title band
    const auto measured = measure (ResourceTable::getImage (29), { 1060, 8, 130, 26 }, Ink::print);

    EXPECT_GE (measured.pixels, 40);
    EXPECT_GE (measured.contrast, 4.5);
}
