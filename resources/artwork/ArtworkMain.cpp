// Draws the editor's built-in pictures and writes them as PNG files.
//
//   zu_artwork --fonts FONT_FOLDER --out PICTURE_FOLDER
//       writes resource01.png to resource71.png, each of the length in bytes the editor expects
//   zu_artwork --fonts FONT_FOLDER --review PICTURE_FOLDER OUTPUT.png [--before EARLIER_FOLDER]
//              [--pages PAGE_FOLDER --before-pages EARLIER_PAGE_FOLDER]
//       writes every button state on OUTPUT.png; with --before, also OUTPUT-compare.png: the
//       pictures of an earlier run beside these, and with the two page folders (the renders
//       of the editor page that the editor tests write) its main and keybed pages beside each
//       other too

#include "PictureCatalogue.h"
#include "PngPacker.h"
#include "ReviewSheet.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
    // Encodes into memory first, so that a failed encoding leaves an existing file at that path
    // untouched.
    bool writePng (const juce::Image& image, const juce::File& file)
    {
        juce::MemoryOutputStream data;

        if (! image.isValid() || ! juce::PNGImageFormat().writeImageToStream (image, data))
            return false;

        return file.replaceWithData (data.getData(), data.getDataSize());
    }

    int fail (const juce::String& message)
    {
        std::cerr << "zu_artwork: " << message << std::endl;
        return 1;
    }

    // Draws, packs and writes one picture at a time in number order. The first failure ends the
    // run, and files written before it stay in the folder.
    int drawAll (const ArtworkFonts& fonts, const juce::File& folder)
    {
        if (! folder.createDirectory())
            return fail ("cannot create " + folder.getFullPathName());

        PictureCatalogue catalogue (fonts);

        for (int i = PictureCatalogue::firstIndex; i <= PictureCatalogue::lastIndex; ++i)
        {
            const auto file = folder.getChildFile (PictureCatalogue::fileNameFor (i));
            juce::String error;
            const auto png = PngPacker::pack (catalogue.draw (i), PictureCatalogue::byteLengthOf (i), error);

            // An empty block is the packer's sign of failure, with the reason in error.
            if (png.isEmpty())
                return fail (file.getFileName() + ": " + error);

            if (! file.replaceWithData (png.getData(), png.getSize()))
                return fail ("cannot write " + file.getFullPathName());
        }

        return 0;
    }

    // Filled by position in run; all four are File, so a changed order would still compile and mix
    // up the folders.
    struct ReviewFolders { juce::File pictures, pages, earlierPictures, earlierPages; };

    int review (const ArtworkFonts& fonts, const ReviewFolders& folders, const juce::File& output)
    {
        ReviewSheet sheet (folders.pictures, folders.pages, fonts);

        if (! sheet.isComplete())
            return fail ("pictures missing in " + folders.pictures.getFullPathName());

        const auto sibling = [&output] (const char* suffix)
        {
            // The extension comes with its dot, so sheet.png becomes sheet-compare.png.
            return output.getSiblingFile (output.getFileNameWithoutExtension() + suffix + output.getFileExtension());
        };

        if (! writePng (sheet.drawStates(), output))
            return fail ("cannot write " + output.getFullPathName());

        // A default File means that --before was not given, so the states sheet, already written,
        // is the whole result.
        if (folders.earlierPictures == juce::File())
            return 0;

        ReviewSheet before (folders.earlierPictures, folders.earlierPages, fonts);

        // The comparison needs both picture sets; if the earlier one is incomplete, the states
        // sheet stays written but the exit code is 1.
        if (! before.isComplete())
            return fail ("pictures missing in " + folders.earlierPictures.getFullPathName());

        if (! writePng (sheet.drawComparison (before), sibling ("-compare")))
            return fail ("cannot write " + output.getFullPathName());

        return 0;
    }

    int run (const juce::StringArray& args)
    {
        // Finds the nth argument after an option. With --review pics out.png as the arguments,
        // --review is at 0, so n = 1 gives pics and n = 2 gives out.png. An absent option, or one
        // too near the end, gives an empty string.
        const auto valueAfter = [&args] (const char* option, int n = 1)
        {
            const auto i = args.indexOf (option);
            return i >= 0 && i + n < args.size() ? args[i + n] : juce::String();
        };

        const auto fontFolder = valueAfter ("--fonts");

        // Checking the second value of --review is enough, since that position exists only when
        // the first does.
        if (fontFolder.isEmpty() || (valueAfter ("--out").isEmpty() && valueAfter ("--review", 2).isEmpty()))
            return fail ("usage: zu_artwork --fonts FONT_FOLDER (--out PICTURE_FOLDER"
                         " | --review PICTURE_FOLDER OUTPUT.png [--before EARLIER_FOLDER]"
                         " [--pages PAGE_FOLDER --before-pages EARLIER_PAGE_FOLDER])");

        const auto cwd = juce::File::getCurrentWorkingDirectory();
        const ArtworkFonts fonts (cwd.getChildFile (fontFolder));

        if (! fonts.isValid())
            return fail ("cannot read " + juce::String (ArtworkFonts::regularFileName) + ", "
                         + ArtworkFonts::boldFileName + " and " + ArtworkFonts::condensedBoldFileName + " in " + fontFolder);

        // When both modes are asked for, --out wins and no review is drawn.
        if (valueAfter ("--out").isNotEmpty())
            return drawAll (fonts, cwd.getChildFile (valueAfter ("--out")));

        const auto folderAfter = [&] (const char* option)
        {
            const auto path = valueAfter (option);
            // An empty path must not reach getChildFile, which would give the working directory
            // and make review take --before as given.
            return path.isEmpty() ? juce::File() : cwd.getChildFile (path);
        };

        return review (fonts, { folderAfter ("--review"), folderAfter ("--pages"), folderAfter ("--before"), folderAfter ("--before-pages") },
                       cwd.getChildFile (valueAfter ("--review", 2)));
    }
}

int main (int argc, char** argv)
{
    // Must outlive the fonts and images that run holds as locals; they are gone when run returns,
    // before this is destroyed.
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    return run (args);
}
