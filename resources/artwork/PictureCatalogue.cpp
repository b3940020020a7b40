/*
 * Turns a resource number into a finished picture, a file name and a fixed file length. Six
 * numbers name a picture of their own and go straight to its drawing; the rest are looked up in
 * tables that pair a group of numbers with what the artist needs, and the number's place in its
 * group gives the state to draw. Name and length need no catalogue object.
 */
#include "PictureCatalogue.h"

#include <iterator>
#include <optional>

namespace
{
    namespace Numbers = ResourceNumbers;
    using Part = ProductPanelArtist::Part;
    using Button = ScreenArtist::ButtonState;

    struct ProductPart { Numbers::ButtonPictures pictures; Part part; };
    const ProductPart productParts[] = { { Numbers::padsPart, Part::pads }, { Numbers::switchesPart, Part::switches },
                                         { Numbers::keybedPart, Part::keybed }, { Numbers::knobsPart, Part::knobs },
                                         { Numbers::wheelsPart, Part::wheels }, { Numbers::octavePart, Part::octave },
                                         { Numbers::rollPart, Part::roll }, { Numbers::transportPart, Part::transport } };

    // Main stands at the left end of the row, Sustain at the right end.
    struct Tab { Numbers::ButtonPictures pictures; const char* caption; int width; ScreenArtist::TabEdges edges {}; };
    // Rows that leave edges out get its default value, so just the two end tabs, which are also
    // wider at 138 against 132, set it.
    const Tab tabs[] = { { Numbers::drumPadsTab, "Drum Pads", 132 }, { Numbers::keybedTab, "Keybed", 132 },
                         { Numbers::knobsTab, "Knobs", 132 }, { Numbers::mainTab, "Main", 138, { true, false } },
                         { Numbers::modPitchTab, "Mod/Pitch", 132 }, { Numbers::rollModeTab, "Roll Mode", 132 },
                         { Numbers::sustainTab, "Sustain", 138, { false, true } }, { Numbers::switchesTab, "Switches", 132 },
                         { Numbers::transportTab, "Transport", 132 } };

    struct MainButton { Numbers::ButtonPictures pictures; const char* caption; };
    const MainButton mainButtons[] = { { Numbers::getButton, "Get Preset from Hardware" },
                                       { Numbers::loadButton, "Load Preset from Hard Drive" },
                                       { Numbers::saveButton, "Save Preset to Hard Drive" },
                                       { Numbers::sendButton, "Send Preset to Hardware" } };

    struct Arrow { Numbers::ButtonPictures pictures; bool pointsLeft; };
    const Arrow arrows[] = { { Numbers::leftPointingArrow, true }, { Numbers::rightPointingArrow, false } };

    // The state a button's picture of this number shows, if it is one of the button's; a
    // two-picture button's normal number comes first.
    std::optional<Button> stateOf (const Numbers::ButtonPictures& pictures, int index)
    {
        // The first match wins: a number that normal shares with another state comes out as
        // normal, and one shared by over and down as over.
        if (index == pictures.normal)  return Button::normal;
        if (index == pictures.over)    return Button::over;
        if (index == pictures.down)    return Button::down;
        return std::nullopt;
    }

    PartTone::State toneOf (Button state)
    {
        switch (state)
        {
            case Button::over:  return PartTone::State::over;
            case Button::down:  return PartTone::State::down;
            case Button::normal:
            default:            return PartTone::State::normal;
        }
    }

    // File lengths in bytes of resources 1 to 71; a row starts at each multiple of ten.
    const int byteLengths[] = {
                78533, 33735, 16044, 16644, 15865, 34376, 35172, 33605, 32322,
        29337,  35835, 12415, 11655, 12907,  7286,  7528,  7829,  4858,  4908,
         4826,   3857,  3903,  3850, 11181, 11469, 11064, 90813,  3484, 345876,
         3000,   3098,  3039,  2989,  3066,  3040,  2830,  3841,  3843,  3766,
         3794,   3792,  3704,  3609,  3615,  3555,  3409,  3412,  3380,  3852,
         3852,   3792,  3831,  3834,  3741,  3782,  3775,  3695,  3984,  3984,
         3901,   3849,  3856,  3792,  4787,  4689,  4942,  4787,  4799,  4640,
         4614,   4500 };
    // Catches a missing or extra entry, since a shift would give pictures the wrong lengths; it
    // checks the count, not the values.
    static_assert (std::size (byteLengths) == PictureCatalogue::lastIndex - PictureCatalogue::firstIndex + 1);
}

// fonts is kept by reference and must outlive the catalogue. logo is handed to product and
// screens, so it has to stay declared before them: members are initialised in declaration order,
// whatever the order written here.
PictureCatalogue::PictureCatalogue (const ArtworkFonts& f)
    : fonts (f), logo (f), product (f, logo), screens (f, logo)
{
}

// Pads to two digits: 7 gives resource07.png and 12 gives resource12.png.
juce::String PictureCatalogue::fileNameFor (int index)
{
    return "resource" + juce::String (index).paddedLeft ('0', 2) + ".png";
}

// Numbers outside the range give 0 rather than reading past the table. With firstIndex at 1,
// number 10 reads entry 9, which is 29337.
int PictureCatalogue::byteLengthOf (int index)
{
    return index >= firstIndex && index <= lastIndex ? byteLengths[index - firstIndex] : 0;
}

// Returns a null image for an unknown number, which PngPacker::pack reports as an error.
juce::Image PictureCatalogue::draw (int index) const
{
    switch (index)
    {
        case Numbers::aboutPicture:           return screens.drawAbout();
        case Numbers::productPicture:         return product.drawPicture();
        case Numbers::deviceSetupBackground:  return screens.drawDeviceSetupBackground();
        case Numbers::deviceListPanel:        return screens.drawDeviceListPanel();
        case Numbers::editorBackground:       return screens.drawEditorBackground();
        case Numbers::keybedDivider:          return screens.drawDivider();
        default:                              break;
    }

    // The condition tests whether stateOf found the number, not which state it found, so a normal
    // picture counts as a match too. All four searches work this way, and an earlier table wins
    // over a later one.
    for (const auto& p : productParts)
        if (const auto state = stateOf (p.pictures, index))
            return product.drawPart (p.part, toneOf (*state));

    for (const auto& a : arrows)
        if (const auto state = stateOf (a.pictures, index))
            return screens.drawArrow (a.pointsLeft, *state);

    for (const auto& tab : tabs)
        if (const auto state = stateOf (tab.pictures, index))
            return screens.drawTab (tab.caption, tab.width, *state, tab.edges);

    for (const auto& b : mainButtons)
        if (const auto state = stateOf (b.pictures, index))
            return screens.drawMainButton (b.caption, *state);

    return {};
}
