/*
 * Loads a numbered set of PNG pictures from a folder and pastes them into large images for
 * checking by eye. The constructor does the file reading; after that the drawing methods look
 * pictures up by number and place them at fixed positions, so a file that failed to load leaves a
 * blank instead of stopping the work. drawProduct and drawTabRow rebuild the controller and the
 * tab row from their pieces in a chosen state. drawStates uses both on one sheet, while
 * drawComparison calls their per-state wrappers on two ReviewSheet objects, one for each column.
 */
#include "ReviewSheet.h"
#include "PictureCatalogue.h"
#include "Palette.h"

namespace
{
    namespace Numbers = ResourceNumbers;

    // The product picture's parts as the selector lays them out, bottom to top, with the page
    // each selects.
    struct PartPlace { Numbers::ButtonPictures pictures; int x, y; int viewId; };
    // Order matters: the octave picture has the same top left corner as the transport picture, so
    // it must come after it to stay visible. Page 6 appears twice, so marking that page presses
    // the keybed and the octave part together.
    const PartPlace partPlaces[] = { { Numbers::padsPart, 10, 136, 3 }, { Numbers::knobsPart, 459, 14, 1 },
                                     { Numbers::switchesPart, 454, 35, 2 }, { Numbers::keybedPart, 208, 142, 6 },
                                     { Numbers::wheelsPart, 25, 10, 7 }, { Numbers::transportPart, 244, 65, 5 },
                                     { Numbers::rollPart, 338, 65, 4 }, { Numbers::octavePart, 244, 65, 6 } };

    // The tab row left to right, with the page each selects.
    struct TabPlace { Numbers::ButtonPictures pictures; int viewId; };
    // No x positions are kept here, because drawTabRow derives them from the widths of the loaded
    // pictures.
    const TabPlace tabPlaces[] = { { Numbers::mainTab, 0 }, { Numbers::knobsTab, 1 }, { Numbers::switchesTab, 2 },
                                   { Numbers::drumPadsTab, 3 }, { Numbers::rollModeTab, 4 }, { Numbers::transportTab, 5 },
                                   { Numbers::keybedTab, 6 }, { Numbers::modPitchTab, 7 }, { Numbers::sustainTab, 8 } };

    // The main page's buttons and the bank arrows in the order the sheet shows them.
    const Numbers::ButtonPictures mainButtons[] = { Numbers::getButton, Numbers::loadButton,
                                                    Numbers::saveButton, Numbers::sendButton };
    const Numbers::ButtonPictures arrows[] = { Numbers::leftPointingArrow, Numbers::rightPointingArrow };

    // Gives an invalid image when no folder was named, when no render matches or when the file
    // can't be decoded; hasPages turns that into a decision to leave the pages out.
    juce::Image loadPage (const juce::File& folder, int viewId)
    {
        if (folder == juce::File())
            return {};

        // The dash after the number keeps page 1 from matching a page 10. The search stays in this
        // one folder, and if several names match, the first one found is taken.
        const auto renders = folder.findChildFiles (juce::File::findFiles, false,
                                                    "editor-page-" + juce::String (viewId) + "-*.png");
        return renders.isEmpty() ? juce::Image() : juce::ImageFileFormat::loadFrom (renders.getFirst());
    }
}

// Keeps a reference to the fonts, which must outlive this object. The page numbers 0 and 6 are
// those of the main and keybed tabs in tabPlaces.
ReviewSheet::ReviewSheet (const juce::File& folder, const juce::File& pageFolder, const ArtworkFonts& f)
    : fonts (f), mainPage (loadPage (pageFolder, 0)), keybedPage (loadPage (pageFolder, 6))
{
    // The blank fills slot 0, so the first file loaded lands in slot 1. Looking up by catalogue
    // number relies on firstIndex being 1. A file that fails to load still takes its slot as an
    // invalid image, which keeps the later numbers in line.
    pictures.add (juce::Image());

    for (int i = PictureCatalogue::firstIndex; i <= PictureCatalogue::lastIndex; ++i)
        pictures.add (juce::ImageFileFormat::loadFrom (folder.getChildFile (PictureCatalogue::fileNameFor (i))));
}

// The pages are optional extras, so they have no part in isComplete.
bool ReviewSheet::hasPages() const noexcept
{
    return mainPage.isValid() && keybedPage.isValid();
}

bool ReviewSheet::isComplete() const noexcept
{
    for (int i = PictureCatalogue::firstIndex; i <= PictureCatalogue::lastIndex; ++i)
        if (! pictures[i].isValid())
            return false;

    return true;
}

// A number outside the array yields an invalid image, as juce::Array checks its bounds, and
// drawing an invalid image does nothing.
juce::Image ReviewSheet::picture (int index) const
{
    return pictures[index];
}

// Lays the part pictures over the whole picture, each offset from origin: with origin (24, 10) the
// pads go to (34, 146). A markedView of -1 matches no part, so all of them take stateOffset.
void ReviewSheet::drawProduct (juce::Graphics& g, juce::Point<int> origin, int stateOffset, int markedView) const
{
    // The clip keeps part pictures from spilling past the product's own area, and the saved state
    // lifts it again on return, so that the caller can go on drawing elsewhere.
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion ({ origin.x, origin.y, 1151, 340 });
    g.drawImageAt (picture (Numbers::productPicture), origin.x, origin.y);

    for (const auto& place : partPlaces)
    {
        // stateOffset: 0 over, 1 normal, 2 down; a marked part shows its down picture
        const int offset = place.viewId == markedView ? 2 : stateOffset;
        const auto& p = place.pictures;
        g.drawImageAt (picture (offset == 0 ? p.over : offset == 1 ? p.normal : p.down), origin.x + place.x, origin.y + place.y);
    }
}

// The state codes are in a different order from drawProduct's: 2 means over here but down there. A
// markedView of -1 marks no tab.
void ReviewSheet::drawTabRow (juce::Graphics& g, juce::Point<int> origin, int forcedState, int markedView) const
{
    int x = origin.x;

    for (const auto& tab : tabPlaces)
    {
        // forcedState: 0 normal, 1 down, 2 over
        const int offset = tab.viewId == markedView ? 1 : forcedState;
        const auto& p = tab.pictures;
        const auto image = picture (offset == 0 ? p.normal : offset == 1 ? p.down : p.over);
        g.drawImageAt (image, x, origin.y);
        // Each tab starts where the last one ended. A missing picture has width 0, so the tabs
        // after it move left and the row comes out short.
        x += image.getWidth();
    }
}

juce::Image ReviewSheet::drawStates() const
{
    juce::Image sheet (juce::Image::RGB, 1200, 1460, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff808285));

    drawProduct (g, { 24, 10 }, 0, -1);     // every part under the mouse
    drawProduct (g, { 24, 360 }, 2, -1);    // every part pressed

    g.setColour (Palette::blue);
    // The tabs, main buttons, arrows and divider are made to stand on blue, so this band from 710
    // to 1010 goes down before them.
    g.fillRect (0, 710, 1200, 300);
    drawTabRow (g, { 0, 712 }, 2, -1);
    drawTabRow (g, { 0, 757 }, 1, -1);

    for (int i = 0; i < 4; ++i)
    {
        // The buttons are 249 wide and step by 260, leaving 11 pixels between them: they start at
        // 5, 265, 525 and 785. Only two states are shown, as drawMainButton gives down the same
        // look as normal.
        g.drawImageAt (picture (mainButtons[i].normal), 5 + 260 * i, 805);
        g.drawImageAt (picture (mainButtons[i].over), 5 + 260 * i, 850);
    }

    for (int i = 0; i < 2; ++i)
    {
        const auto& a = arrows[i];
        int x = 20 + 90 * i;

        for (int index : { a.normal, a.down, a.over })
        {
            g.drawImageAt (picture (index), x, 905);
            x += 30;
        }
    }

    g.drawImageAt (picture (Numbers::keybedDivider), 1185, 805);

    g.drawImageAt (picture (Numbers::aboutPicture), 20, 1025);
    g.setColour (juce::Colours::black);
    g.setFont (fonts.regular (15.0f));
    g.drawText ("Software Version: 1.0.2", juce::Rectangle<int> (20, 1025 + 133, 484, 15), juce::Justification::centred, false);
    // stand-ins for the maker's two notice lines, in the bottom 50 pixels
    g.drawText ("Ownership notice of the maker", juce::Rectangle<int> (20, 1025 + 267 - 50, 484, 25), juce::Justification::centredBottom, false);
    // The line before sits at the bottom of its box and this one at the top of the next, so the
    // two meet 25 pixels above the end of the picture.
    g.drawText ("Trademark notice of the maker", juce::Rectangle<int> (20, 1025 + 267 - 25, 484, 25), juce::Justification::centredTop, false);

    // the device setup window with its two list panels and captions
    const juce::Point<int> setup (560, 1025);
    g.drawImageAt (picture (Numbers::deviceSetupBackground), setup.x, setup.y);
    // Each panel is 141 high, so they cover 60 to 201 and 228 to 369 within the window, which
    // leaves room above each for its caption.
    g.drawImageAt (picture (Numbers::deviceListPanel), setup.x + 15, setup.y + 60);
    g.drawImageAt (picture (Numbers::deviceListPanel), setup.x + 15, setup.y + 228);
    g.setFont (fonts.regular (15.0f));
    g.drawText ("INPUT", juce::Rectangle<int> (setup.x + 25, setup.y + 44, 41, 18), juce::Justification::centredLeft, true);
    g.drawText ("OUTPUT", juce::Rectangle<int> (setup.x + 23, setup.y + 216, 57, 11), juce::Justification::centredLeft, true);
    g.setColour (Palette::white);
    g.drawText ("Midi Through Port-0", juce::Rectangle<int> (setup.x + 20, setup.y + 69, 300, 22), juce::Justification::centredLeft, true);

    // the window's buttons, roughly as the program's look draws text buttons
    struct SetupButton { const char* text; juce::Rectangle<int> bounds; };
    for (const auto& button : { SetupButton { "OK", { 16, 381, 72, 32 } }, SetupButton { "Cancel", { 120, 381, 88, 30 } },
                                SetupButton { "Apply", { 248, 381, 88, 30 } } })
    {
        const auto area = button.bounds.translated (setup.x, setup.y).toFloat();
        g.setColour (juce::Colours::whitesmoke);
        g.fillRoundedRectangle (area, 4.0f);
        g.setColour (juce::Colours::black);
        // Moving the outline in by half a pixel keeps its whole one-pixel width inside the filled
        // shape.
        g.drawRoundedRectangle (area.reduced (0.5f), 4.0f, 1.0f);
        g.drawText (button.text, area, juce::Justification::centred, false);
    }
    return sheet;
}

// The image is exactly the product's size with the picture at (0, 0), so drawComparison can cut
// pieces out of it using the product's own coordinates.
juce::Image ReviewSheet::drawProductInState (int stateOffset) const
{
    juce::Image image (juce::Image::ARGB, 1151, 340, true);
    juce::Graphics g (image);
    drawProduct (g, {}, stateOffset, -1);
    return image;
}

// A 40 pixel tab row placed at 2 in a height of 44 leaves two pixels of blue above and below, so
// its edges can be judged against the band.
juce::Image ReviewSheet::drawTabRowInState (int forcedState) const
{
    juce::Image image (juce::Image::RGB, 1200, 44, true);
    juce::Graphics g (image);
    g.fillAll (Palette::blue);
    drawTabRow (g, { 0, 2 }, forcedState, -1);
    return image;
}

// Both columns run through the same code with the same positions, so any difference between them
// comes from the pictures. With a column step of 1220 they start at x 20 and 1240.
juce::Image ReviewSheet::drawComparison (const ReviewSheet& before) const
{
    const ReviewSheet* const sides[] = { &before, this };
    constexpr int gap = 20, column = 1200 + gap;

    // Both sides need their renders, or neither is shown and the sheet ends at 2340 instead of
    // 2700.
    const auto withPages = hasPages() && before.hasPages();
    juce::Image sheet (juce::Image::RGB, 2 * column + gap, withPages ? 2700 : 2340, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff808285));
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);   // whole pixels when magnified

    g.setColour (Palette::white);
    g.setFont (fonts.bold (20.0f));
    g.drawText ("before", juce::Rectangle<int> (gap, 5, 1200, 30), juce::Justification::centred, false);
    g.drawText ("after", juce::Rectangle<int> (gap + column, 5, 1200, 30), juce::Justification::centred, false);

    // magnified pieces of the product picture: the transport block, and the first knobs and
    // switches
    const juce::Rectangle<int> transportBlock (240, 50, 190, 62), knobsAndSwitches (454, 10, 190, 90);

    for (int side = 0; side < 2; ++side)
    {
        const auto& shown = *sides[side];
        const int x = gap + side * column;
        int y = 40;

        // over, normal, down
        for (int state : { 0, 1, 2 })
        {
            const auto product = shown.drawProductInState (state);
            g.drawImageAt (product, x + 24, y);
            // The full pictures start at 40, 390 and 740, and the last ends at 1080, just above
            // the magnified pieces at 1090.
            y += 350;

            g.drawImage (product, x, 1090 + state * 200, 570, 190, transportBlock.getX(), transportBlock.getY(),
                         transportBlock.getWidth(), transportBlock.getHeight());
            g.drawImage (product, x + 600, 1090 + state * 200, 380, 180, knobsAndSwitches.getX(), knobsAndSwitches.getY(),
                         knobsAndSwitches.getWidth(), knobsAndSwitches.getHeight());
        }

        // the tab row normal, down and over, and the join of its first two tabs magnified
        for (int state : { 0, 1, 2 })
        {
            const auto row = shown.drawTabRowInState (state);
            g.drawImageAt (row, x, 1700 + state * 50);
            // Magnifies a 30 by 44 cut four times to 120 by 176; the step of 130 leaves ten pixels
            // between states.
            g.drawImage (row, x + state * 130, 1860, 120, 176, 123, 0, 30, 44);
        }

        // the arrows, normal, down and over of each, magnified four times
        int arrowX = x;

        for (const auto& a : arrows)
        {
            for (int index : { a.normal, a.down, a.over })
            {
                g.setColour (Palette::blue);
                // Repainted for each arrow, since the pictures are transparent around the
                // triangle. The 76 by 112 tile leaves four pixels of blue on every side of the 68
                // by 104 arrow.
                g.fillRect (arrowX, 2060, 76, 112);
                g.drawImage (shown.picture (index), arrowX + 4, 2064, 68, 104, 0, 0, 17, 26);
                arrowX += 80;
            }
        }

        // the title band at the right, magnified three times
        const auto background = shown.picture (Numbers::editorBackground);
        // The cut is 43 rows high: the 41 of the white band and the two of the blue line under it.
        g.drawImage (background, x, 2190, 600, 129, 1000, 0, 200, 43);

        // the main and the keybed page at half size
        if (withPages)
        {
            // Shrinking needs smooth resampling, but the setting must not last: the second
            // column's magnified pieces rely on the low quality set before the loop.
            juce::Graphics::ScopedSaveState smooth (g);
            g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
            g.drawImage (shown.mainPage, x, 2330, 600, 350, 0, 0, shown.mainPage.getWidth(), shown.mainPage.getHeight());
            g.drawImage (shown.keybedPage, x + 600, 2330, 600, 350, 0, 0, shown.keybedPage.getWidth(), shown.keybedPage.getHeight());
        }
    }

    return sheet;
}
