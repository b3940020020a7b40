// Renders the editor page with each of its views shown, as a new window shows it, into PNG files
// in the build folder, and checks that the pictures stand where they belong.

#include "EditorPage.h"
#include "MessageLoop.h"
#include "Pixels.h"
#include "ResourceTable.h"
#include "SelectorRows.h"
#include "looks/CustomLook.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
    // The first title of each view as the page shows it: text, place on the page (cut where its
    // panel ends) and font height. The main view has none; its first button is checked instead.
    const struct { const char* text; juce::Rectangle<int> area; float fontHeight; } firstTitles[] = {
        { nullptr,          {},                        0 },
        { "Knob 1",         { 110, 505, 230, 18 }, 18 },
        { "Switch 1",       { 110, 505, 230, 18 }, 18 },
        { "Pad 1",          { 110, 505, 230, 18 }, 18 },
        { "Roll Mode",      { 100, 505, 240, 20 }, 18 },
        { "Rewind",         { 110, 505, 230, 20 }, 18 },
        { "Split Keyboard", { 110, 500, 130, 20 }, 20 },
        { "Mod Wheel",      { 110, 505, 230, 20 }, 18 },
        { "Sustain Pedal",  { 110, 505, 230, 20 }, 18 },
    };

    // A stretch of the product picture that no part covers: the logo.
    const juce::Rectangle<int> logoArea { 950, 20, 180, 90 };
    const juce::Point<int> productPlace { 24, 50 };

    // Where each marked part can be seen whole, in the picture's coordinates: below the octave
    // and roll-mode buttons for the transport block, above the page's edge for the keybed.
    juce::Rectangle<int> visibleArea (const SelectorRow& part)
    {
        if (juce::String (part.name) == "Transport Selector Button")
            return part.bounds.withTrimmedTop (18);

        return part.bounds.getIntersection ({ 0, 0, 1151, 340 });
    }

    bool nearlySame (const juce::Image& a, const juce::Image& b, int tolerance = 2)
    {
        if (a.getBounds() != b.getBounds())
            return false;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (! Pixels::near (a.getPixelAt (x, y), b.getPixelAt (x, y), tolerance))
                    return false;

        return true;
    }

    // The page's background in that area with something drawn over it.
    juce::Image overBackground (juce::Rectangle<int> area, const std::function<void (juce::Graphics&)>& paint)
    {
        const auto background = ResourceTable::getImage (29).getClippedImage (area);
        return Pixels::draw (area.getWidth(), area.getHeight(), [&] (juce::Graphics& g)
        {
            g.drawImageAt (background, 0, 0);
            paint (g);
        });
    }

    // A title as a label draws it under the program's look.
    juce::Image expectedTitle (const char* text, juce::Rectangle<int> area, float fontHeight)
    {
        CustomLook look;
        juce::Label label (text, text);
        label.setColour (juce::Label::textColourId, juce::Colours::white);
        label.setFont (juce::Font (fontHeight));
        label.setSize (300, area.getHeight());

        return overBackground (area, [&] (juce::Graphics& g) { look.drawLabel (g, label); });
    }

    juce::File pictureFolder() { return juce::File (ZU_EDITOR_PICTURE_DIR); }

    class EditorPicture : public EditorPage, public ::testing::TestWithParam<int>
    {
    protected:
        EditorPicture()
        {
            page->viewSelected (GetParam());
            runPostedMessages();   // the lists' first reports, which switch groups and keybed zones
            picture = page->createComponentSnapshot (page->getLocalBounds(), false);

            // Several tests of one view may write its file at once: each writes a file of its own
            // and renames it into place.
            pictureFolder().createDirectory();
            juce::TemporaryFile file (pictureFolder().getChildFile ("editor-page-" + juce::String (GetParam()) + "-"
                                                                    + pageName (GetParam()) + ".png"));
            {
                juce::FileOutputStream out (file.getFile());
                juce::PNGImageFormat().writeImageToStream (picture, out);
            }
            file.overwriteTargetFileWithTemporary();
        }

        juce::Image picture;
    };
}

TEST_P (EditorPicture, TheTabOfTheViewIsMarkedAndTheOthersAreNot)
{
    for (const auto& tab : tabRows)
    {
        const auto shown = picture.getClippedImage (tab.bounds + juce::Point<int> (0, 450));
        EXPECT_TRUE (Pixels::same (shown, ResourceTable::getImage (tab.viewId == GetParam() ? tab.down : tab.normal)))
            << tab.name;
    }
}

TEST_P (EditorPicture, TheProductPictureStandsInItsPlaceWithTheViewsPartsMarked)
{
    EXPECT_TRUE (Pixels::same (picture.getClippedImage (logoArea + productPlace),
                               ResourceTable::getImage (2).getClippedImage (logoArea)));

    for (const auto& part : partRows)
    {
        const auto area = visibleArea (part);
        const auto expected = ResourceTable::getImage (part.viewId == GetParam() ? part.down : part.normal)
                                  .getClippedImage (area - part.bounds.getPosition());
        EXPECT_TRUE (Pixels::same (picture.getClippedImage (area + productPlace), expected)) << part.name;
    }
}

TEST_P (EditorPicture, TheViewsFirstTitleOrButtonStandsInItsPlace)
{
    const auto& title = firstTitles[GetParam()];

    if (title.text == nullptr)
    {
        const auto button = ResourceTable::getImage (64);
        const auto area = button.getBounds() + juce::Point<int> (5, 495);
        EXPECT_TRUE (nearlySame (picture.getClippedImage (area),
                                 overBackground (area, [&] (juce::Graphics& g) { g.drawImageAt (button, 0, 0); })));
        return;
    }

    EXPECT_TRUE (nearlySame (picture.getClippedImage (title.area), expectedTitle (title.text, title.area, title.fontHeight)))
        << title.text;
}

INSTANTIATE_TEST_SUITE_P (Pages, EditorPicture, ::testing::Range (0, 9),
                          [] (const ::testing::TestParamInfo<int>& page) { return pageName (page.param); });
