#include "editor/EditorComponent.h"

#include "editor/MainSectionView.h"
#include "pages/KeybedControlView.h"
#include "pages/KnobBank.h"
#include "pages/PadBank.h"
#include "pages/RollModeBank.h"
#include "pages/SustainBank.h"
#include "pages/SwitchBank.h"
#include "pages/TransportBank.h"
#include "pages/WheelBank.h"
#include "ResourceTable.h"

EditorComponent::EditorComponent (TabSelectorButtons* tabs, ViewSelector* productImage, ZUEditorEngine::Ptr engineToUse,
                                  int numKnobs, int numPads, int numSwitches)
    : engine (std::move (engineToUse))
{
    setLookAndFeel (&customLook);

    selectors.add (tabs);
    selectors.add (productImage);

    const auto backgroundImage = ResourceTable::getImage (ResourceNumbers::editorBackground);
    background = std::make_unique<juce::ImageComponent> ("Background Image");
    background->setImage (backgroundImage);
    background->setSize (backgroundImage.getWidth(), backgroundImage.getHeight());
    addAndMakeVisible (*background);
    background->toBack();
    setSize (background->getWidth(), background->getHeight());

    if (auto* tabRow = selectors[0])
    {
        tabRow->setTopLeftPosition (0, 450);
        addAndMakeVisible (tabRow);
        tabRow->addListener (this);
    }

    if (auto* picture = selectors[1])
    {
        picture->setTopLeftPosition ((getWidth() - picture->getWidth()) / 2, 50);
        addAndMakeVisible (picture);
        picture->addListener (this);
    }

    // In page order, so that a view's index is its number.
    views.add (new MainSectionView (engine));
    views.add (new KnobBank (numKnobs, engine));
    views.add (new SwitchBank (numSwitches, engine));
    views.add (new PadBank (numPads, engine));
    views.add (new RollModeBank (engine));
    views.add (new TransportBank (engine));
    views.add (new KeybedControlView (engine));
    views.add (new WheelBank (engine));
    views.add (new SustainBank (engine));

    // Each view is a child only while it is shown, so only the first is added here: adding the
    // others just to take them away again would make every list on them rebuild its text box twice.
    for (auto* view : views)
    {
        view->setVisible (false);
        view->setTopLeftPosition (0, 490);
    }

    viewSelected (0);
}

EditorComponent::~EditorComponent()
{
    // The views go while the look still stands: an open drop-down list lets go of the look as
    // its box dies, and JUCE 7 objects to a look that dies while anything still holds it.
    views.clear();
    setLookAndFeel (nullptr);
}

void EditorComponent::viewSelected (int viewId)
{
    for (auto* selector : selectors)
        if (selector != nullptr)
            selector->setSelectedView (viewId);

    for (int i = 0; i < views.size(); ++i)
    {
        auto* view = views[i];
        const bool shown = i == viewId;
        view->setVisible (shown);

        if (! shown)
            removeChildComponent (view);
        else if (view->getParentComponent() != this)
            addChildComponent (view);
    }
}

void EditorComponent::addMainSectionButtonListener (juce::Button::Listener* listener)
{
    if (auto* mainView = dynamic_cast<MainSectionView*> (views[0]))
        mainView->addButtonListener (listener);
}
