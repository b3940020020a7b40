/*
 * Builds an About picture with text over it, sized entirely from the image: the component takes
 * the image's width and height, and both labels are placed by them. The picture is added first and
 * the labels after it, so the text is drawn in front. The component listens to itself and its
 * children, so that one mouseUp handles a release on the picture or on a label and ends the
 * window.
 */
#include "dialogs/AboutComponent.h"

#include "shell/ApplicationInfo.h"

namespace
{
    // fromUTF8, because the text starts with a character outside ASCII, which juce::String's plain
    // char constructor does not take.
    const juce::String ownershipNotice = juce::String::fromUTF8 ("\xc2\xa9 Dunmere. All rights reserved.");
    const char* const trademarkNotice = "Morvik and ZU49 are trademarks of Dunmere.";

    void styleLabel (juce::Label& label)
    {
        label.setFont (juce::Font (15.0f, juce::Font::plain));
        label.setJustificationType (juce::Justification::centred);
        label.setEditable (false, false, false);
        label.setColour (juce::Label::textColourId, juce::Colour (0xff000000));
        label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    }
}

AboutComponent::AboutComponent (const juce::Image& image)
{
    const int w = image.getWidth(), h = image.getHeight();

    picture = std::make_unique<juce::ImageComponent>();
    picture->setImage (image);
    setSize (w, h);
    picture->setBounds (0, 0, w, h);
    addAndMakeVisible (picture.get());

    versionLabel = std::make_unique<juce::Label> ("Software Version Text",
                                                  juce::translate (juce::String ("Software Version: ") + ApplicationInfo::version));
    versionLabel->setBounds (0, h / 2, w, 15);

    noticeLabel = std::make_unique<juce::Label> ("Dunmere Copywrite Text",
                                                 ownershipNotice + "\r\n" + juce::translate (trademarkNotice));
    noticeLabel->setBounds (0, h - 50, w, 50);

    for (auto* label : { versionLabel.get(), noticeLabel.get() })
    {
        styleLabel (*label);
        addAndMakeVisible (label);
    }

    // A release over the picture or a label reaches mouseUp too.
    addMouseListener (this, true);
}

AboutComponent::~AboutComponent()
{
    removeMouseListener (this);
}

void AboutComponent::mouseUp (const juce::MouseEvent&)
{
    // Without a parent a release does nothing.
    if (auto* window = getParentComponent())
        delete window;
}

void AboutComponent::paint (juce::Graphics&)
{
}
