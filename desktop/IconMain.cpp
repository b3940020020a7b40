// Draws the program's desktop icon, the maker's logo mark, at the usual icon sizes.
//
//   zu_icons --fonts FONT_FOLDER --out ICON_FOLDER SIZE...
//       writes morvik-zu49-editor-SIZE.png, SIZE x SIZE pixels, for each SIZE given

#include "LogoArtist.h"
#include "Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
    juce::Image drawIcon (const LogoArtist& logo, int size)
    {
        juce::Image icon (juce::Image::ARGB, size, size, true);
        juce::Graphics g (icon);
        // A thin margin, as the desktop's own icons keep, at least half a pixel.
        const auto margin = juce::jmax (0.5f, (float) size / 32.0f);
        logo.drawMark (g, juce::Rectangle<float> ((float) size, (float) size).reduced (margin), Palette::blue, Palette::white);
        return icon;
    }

    int fail (const juce::String& message)
    {
        std::cerr << "zu_icons: " << message << std::endl;
        return 1;
    }
}

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    if (args.size() < 5 || args[0] != "--fonts" || args[2] != "--out")
        return fail ("usage: zu_icons --fonts FONT_FOLDER --out ICON_FOLDER SIZE...");

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    const ArtworkFonts fonts (cwd.getChildFile (args[1]));
    const auto folder = cwd.getChildFile (args[3]);

    if (! fonts.isValid())
        return fail ("cannot read the fonts in " + args[1]);

    if (! folder.createDirectory())
        return fail ("cannot create " + folder.getFullPathName());

    const LogoArtist logo (fonts);

    for (int i = 4; i < args.size(); ++i)
    {
        const auto size = args[i].getIntValue();

        if (size < 1 || size > 1024)
            return fail ("not an icon size: " + args[i]);

        juce::MemoryOutputStream png;
        const auto file = folder.getChildFile ("morvik-zu49-editor-" + juce::String (size) + ".png");

        if (! juce::PNGImageFormat().writeImageToStream (drawIcon (logo, size), png)
             || ! file.replaceWithData (png.getData(), png.getDataSize()))
            return fail ("cannot write " + file.getFullPathName());
    }

    return 0;
}
