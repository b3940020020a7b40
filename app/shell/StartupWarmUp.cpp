#include "shell/StartupWarmUp.h"

namespace
{
    // The page itself is not showing yet: of its children, those that show with it.
    void collectShownPictures (juce::Component& component, juce::Array<juce::Image>& pictures)
    {
        if (auto* picture = dynamic_cast<juce::ImageComponent*> (&component))
            pictures.add (picture->getImage());

        if (auto* button = dynamic_cast<juce::ImageButton*> (&component))
            pictures.add (button->getToggleState() ? button->getDownImage() : button->getNormalImage());

        for (auto* child : component.getChildren())
            if (child->isVisible())
                collectShownPictures (*child, pictures);
    }
}

StartupWarmUp::StartupWarmUp (const juce::String& text)
    : firstText (text),
      worker ([this] { run(); })
{
}

StartupWarmUp::~StartupWarmUp()
{
    {
        const juce::ScopedLock sl (lock);
        stopping = true;
    }

    lookSet.signal();
    picturesAdded.signal();
    worker.join();
}

void StartupWarmUp::lookIsSet()
{
    lookSet.signal();
}

void StartupWarmUp::waitForFonts()
{
    fontsWanted = true;
    fontsRead.wait();
}

void StartupWarmUp::decodePicturesShownBy (juce::Component& page)
{
    juce::Array<juce::Image> shown;
    collectShownPictures (page, shown);

    {
        const juce::ScopedLock sl (lock);
        pictures.addArray (shown);
    }

    picturesAdded.signal();
}

void StartupWarmUp::run()
{
    // Builds the font list and picks the default faces as the first text would, outside the
    // typeface cache's lock, which every plain juce::Font made on the message thread takes.
    juce::Font::getDefaultTypefaceForFont ({ juce::Font::getDefaultSansSerifFontName(), juce::Font::getDefaultStyle(), 15.0f });

    lookSet.wait();

    {
        const juce::ScopedLock sl (lock);

        if (stopping)
            return;
    }

    // The default face in the cache, where the message thread's text finds it with the glyphs
    // read here.
    if (auto face = juce::Font (15.0f).getTypefacePtr())
    {
        juce::String read;

        for (auto c : firstText)
        {
            if (fontsWanted)
                break;

            if (! read.containsChar (c))
            {
                read += juce::String::charToString (c);
                face->getStringWidth (juce::String::charToString (c));
            }
        }
    }

    fontsRead.signal();

    for (;;)
    {
        juce::Image next;

        {
            const juce::ScopedLock sl (lock);

            if (stopping)
                return;

            if (! pictures.isEmpty())
                next = pictures.removeAndReturn (0);
        }

        if (next.isNull())
            picturesAdded.wait();
        else
            juce::Image::BitmapData (next, 0, 0, 1, 1);   // reading a pixel decodes the picture
    }
}
