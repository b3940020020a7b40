#include "PictureCatalogue.h"

#include <iterator>

namespace
{
    using Part = ProductPanelArtist::Part;
    using Tone = PartTone::State;
    using Button = ScreenArtist::ButtonState;

    // Product-picture parts from resource 3 on, three each: over, normal, down.
    const Part productParts[] = { Part::pads, Part::switches, Part::keybed, Part::knobs,
                                  Part::wheels, Part::octave, Part::roll, Part::transport };
    const Tone productTones[] = { Tone::over, Tone::normal, Tone::down };

    // Tabs from resource 37 on, three each: normal, down, over; in the order of their button
    // names. Main stands at the left end of the row, Sustain at the right end.
    struct Tab { const char* caption; int width; ScreenArtist::TabEdges edges {}; };
    const Tab tabs[] = { { "Drum Pads", 132 }, { "Keybed", 132 }, { "Knobs", 132 },
                         { "Main", 138, { true, false } }, { "Mod/Pitch", 132 }, { "Roll Mode", 132 },
                         { "Sustain", 138, { false, true } }, { "Switches", 132 }, { "Transport", 132 } };
    const Button tabStates[] = { Button::normal, Button::down, Button::over };

    // Main-page buttons from resource 64 on, two each: normal, over.
    const char* const mainButtons[] = { "Get Preset from Hardware", "Load Preset from Hard Drive",
                                        "Save Preset to Hard Drive", "Send Preset to Hardware" };

    // Bank arrows from resource 30 on, three each: normal, down, over; left-pointing first.
    const Button arrowStates[] = { Button::normal, Button::down, Button::over };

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
    static_assert (std::size (byteLengths) == PictureCatalogue::lastIndex);
}

PictureCatalogue::PictureCatalogue (const ArtworkFonts& f)
    : fonts (f), logo (f), product (f, logo), screens (f, logo)
{
}

juce::String PictureCatalogue::fileNameFor (int index)
{
    return "resource" + juce::String (index).paddedLeft ('0', 2) + ".png";
}

int PictureCatalogue::byteLengthOf (int index)
{
    return index >= firstIndex && index <= lastIndex ? byteLengths[index - firstIndex] : 0;
}

juce::Image PictureCatalogue::draw (int index) const
{
    if (index == 1)   return screens.drawAbout();
    if (index == 2)   return product.drawPicture();

    if (index >= 3 && index <= 26)
        return product.drawPart (productParts[(index - 3) / 3], productTones[(index - 3) % 3]);

    if (index == 27)  return screens.drawDeviceSetupBackground();
    if (index == 28)  return screens.drawDeviceListPanel();
    if (index == 29)  return screens.drawEditorBackground();

    if (index >= 30 && index <= 35)
        return screens.drawArrow (index <= 32, arrowStates[(index - 30) % 3]);

    if (index == 36)  return screens.drawDivider();

    if (index >= 37 && index <= 63)
    {
        const auto& tab = tabs[(index - 37) / 3];
        return screens.drawTab (tab.caption, tab.width, tabStates[(index - 37) % 3], tab.edges);
    }

    if (index >= 64 && index <= 71)
        return screens.drawMainButton (mainButtons[(index - 64) / 2], (index - 64) % 2 == 0 ? Button::normal : Button::over);

    return {};
}
