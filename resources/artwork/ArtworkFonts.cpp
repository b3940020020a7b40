/*
 * Loads three typefaces from files in a given folder and makes fonts of a requested height from
 * them; a face that fails to load stays null, which isValid reports.
 */
#include "ArtworkFonts.h"

ArtworkFonts::ArtworkFonts (const juce::File& folder)
    : regularFace (load (folder.getChildFile (regularFileName))),
      boldFace (load (folder.getChildFile (boldFileName))),
      condensedBoldFace (load (folder.getChildFile (condensedBoldFileName)))
{
}

juce::Typeface::Ptr ArtworkFonts::load (const juce::File& file)
{
    juce::MemoryBlock data;

    // Creating a typeface needs font bytes, so an unreadable or empty file stops here.
    if (! file.loadFileAsData (data) || data.isEmpty())
        return nullptr;

    return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
}

juce::Font ArtworkFonts::regular (float height) const
{
    return juce::Font (regularFace).withHeight (height);
}

juce::Font ArtworkFonts::bold (float height) const
{
    return juce::Font (boldFace).withHeight (height);
}

juce::Font ArtworkFonts::condensedBold (float height) const
{
    return juce::Font (condensedBoldFace).withHeight (height);
}
