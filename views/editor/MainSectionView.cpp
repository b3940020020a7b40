/*
 * Builds a column of picture buttons from a fixed table and leaves their clicks to listeners added
 * from outside. The constructor creates the buttons first and sets the size last, which makes JUCE
 * call resized to stack them.
 */
#include "editor/MainSectionView.h"

#include "ResourceTable.h"

namespace
{
    struct MainButton
    {
        const char* name;
        ResourceNumbers::ButtonPictures pictures;   // the normal picture also shows while pressed
    };

    // The order here is the order on the page from top to bottom.
    constexpr MainButton mainButtons[] = {
        { "Get From Hardware", ResourceNumbers::getButton },
        { "Send To Hardware",  ResourceNumbers::sendButton },
        { "Save To File",      ResourceNumbers::saveButton },
        { "Load From File",    ResourceNumbers::loadButton },
    };
}

MainSectionView::MainSectionView (ZUEditorEngine::Ptr engineToUse)
    : engine (std::move (engineToUse))
{
    const auto none = juce::Colours::transparentBlack;

    for (const auto& b : mainButtons)
    {
        const auto normal = ResourceTable::getImage (b.pictures.normal);
        auto* button = buttons.add (new juce::ImageButton (b.name));
        // The first true sizes the button to its normal picture, and resized relies on that
        // height. The final 0.0f makes transparent parts of the picture clickable too.
        button->setImages (true, true, true,
                           normal, 1.0f, none,
                           ResourceTable::getImage (b.pictures.over), 1.0f, none,
                           normal, 1.0f, none,
                           0.0f);
        addAndMakeVisible (button);
    }

    setSize (1200, 200);
}

MainSectionView::~MainSectionView() = default;

void MainSectionView::addButtonListener (juce::Button::Listener* listener)
{
    for (auto* button : buttons)
        button->addListener (listener);
}

void MainSectionView::resized()
{
    int y = 5;

    for (auto* button : buttons)
    {
        button->setTopLeftPosition (5, y);
        // Buttons 30 high would sit at y 5, 45, 85 and 125.
        y += button->getHeight() + 10;
    }
}
