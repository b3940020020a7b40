#include "editor/MainSectionView.h"

#include "ResourceTable.h"

namespace
{
    struct MainButton
    {
        const char* name;
        int normal, over;   // the normal picture also shows while the button is pressed
    };

    constexpr MainButton mainButtons[] = {
        { "Get From Hardware", 64, 65 },
        { "Send To Hardware",  70, 71 },
        { "Save To File",      68, 69 },
        { "Load From File",    66, 67 },
    };
}

MainSectionView::MainSectionView (ZUEditorEngine::Ptr engineToUse)
    : engine (std::move (engineToUse))
{
    const auto none = juce::Colours::transparentBlack;

    for (const auto& b : mainButtons)
    {
        const auto normal = ResourceTable::getImage (b.normal);
        auto* button = buttons.add (new juce::ImageButton (b.name));
        button->setImages (true, true, true,
                           normal, 1.0f, none,
                           ResourceTable::getImage (b.over), 1.0f, none,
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
        y += button->getHeight() + 10;
    }
}
