/*
 * Turns a flat list of views into Bank pages and swaps them as the arrows are clicked. setControls
 * and setControlsPerBank may come in either order, since each ends in rebuildBanks, which makes
 * pages once the page size is above zero. What shows is decided in resized: rebuildBanks and
 * buttonClicked change the pages or currentBank and then call it directly, without any change of
 * size.
 */
#include "pages/BankView.h"

#include "ResourceTable.h"

namespace
{
    std::unique_ptr<juce::ImageButton> createArrow (const juce::String& name, ResourceNumbers::ButtonPictures pictures)
    {
        auto arrow = std::make_unique<juce::ImageButton> (name);
        arrow->setImages (true, true, true,
                          ResourceTable::getImage (pictures.normal), 1.0f, juce::Colours::transparentBlack,
                          ResourceTable::getImage (pictures.over), 1.0f, juce::Colours::transparentBlack,
                          ResourceTable::getImage (pictures.down), 1.0f, juce::Colours::transparentBlack,
                          0.0f);
        return arrow;
    }
}

//==============================================================================
BankView::Bank::Bank (const juce::Array<juce::Component*>& views)
    : items (views)
{
    for (auto* view : items)
        addAndMakeVisible (view);

    for (int i = 0; i < items.size(); ++i)
    {
        auto* view = items.getUnchecked (i);
        // The offset uses the view's own width, so the row is even only if the views are equally
        // wide: at 300 they start at 40, 340 and 640.
        view->setBounds (40 + i * view->getWidth(), 0, view->getWidth(), view->getHeight());
    }
}

BankView::Bank::~Bank() = default;

void BankView::Bank::resized() {}

//==============================================================================
bool BankView::isShownOnTop (const juce::Component& bank) const
{
    // where adding it would put it: above every child but those always on top
    const int index = getIndexOfChildComponent (&bank);

    if (index < 0 || ! bank.isVisible())
        return false;

    for (int i = index + 1; i < getNumChildComponents(); ++i)
        if (! getChildComponent (i)->isAlwaysOnTop())
            return false;

    return true;
}

BankView::BankView (const juce::String& name, bool withArrows)
{
    setName (name);

    // Both arrow pointers stay null, which resized checks for.
    if (! withArrows)
        return;

    leftBankArrow = createArrow ("Left Bank Arrow", ResourceNumbers::rightPointingArrow);
    rightBankArrow = createArrow ("Right Bank Arrow", ResourceNumbers::leftPointingArrow);

    for (auto* arrow : { leftBankArrow.get(), rightBankArrow.get() })
    {
        // Hidden until resized finds at least two pages.
        addChildComponent (arrow);
        arrow->addListener (this);
        // Keeps a page added later beneath the arrows.
        arrow->setAlwaysOnTop (true);
        arrow->setWantsKeyboardFocus (false);
    }
}

// The pages go first, then the views they showed, then the arrows.
BankView::~BankView() = default;

void BankView::setControls (const juce::Array<juce::Component*>& views)
{
    // Duplicates are not detected, so a view handed over twice would also be deleted twice.
    for (auto* view : views)
        controls.add (view);

    rebuildBanks();
}

void BankView::setControlsPerBank (int viewsPerBank)
{
    controlsPerBank = viewsPerBank;
    rebuildBanks();
}

void BankView::rebuildBanks()
{
    // Deleting a page only detaches its views, which controls owns and the new pages adopt.
    banks.clear (true);

    if (controlsPerBank <= 0)
        return;

    // Rounds up: 10 views at 4 a page give (10 + 4 - 1) / 4 = 3 pages, the last holding 2.
    numBanks = (controls.size() + controlsPerBank - 1) / controlsPerBank;

    for (int first = 0; first < controls.size(); first += controlsPerBank)
    {
        juce::Array<juce::Component*> views;
        for (int i = first; i < juce::jmin (first + controlsPerBank, controls.size()); ++i)
            views.add (controls.getUnchecked (i));

        // Only the bank shown is a child (resized adds it): adding each and taking it off again
        // would tell every one of their many controls twice.
        banks.add (new Bank (views));
    }

    // Shows the page at currentBank, which a rebuild does not reset.
    resized();
}

void BankView::resized()
{
    // OwnedArray returns null for an index outside it, so with no pages nothing is added below.
    auto* current = banks[currentBank];

    for (auto* bank : banks)
    {
        // The current page is taken off too when it is hidden or an ordinary child lies above it,
        // so that adding it again below puts it in front.
        if (bank != current || ! isShownOnTop (*bank))
        {
            bank->setVisible (false);
            removeChildComponent (bank);
        }
    }

    if (current != nullptr)
    {
        // A fixed place, whatever size the component itself has.
        current->setBounds (0, 15, 1200, 200);
        current->setVisible (true);

        // Taking a bank off and adding it again, which tells each of its many controls, would
        // leave it where it already is.
        if (current->getParentComponent() != this)
            addChildComponent (current);
    }

    const struct { juce::ImageButton* arrow; int x; } arrows[] = { { leftBankArrow.get(), 1170 },
                                                                  { rightBankArrow.get(), 10 } };

    for (const auto& a : arrows)
    {
        if (a.arrow != nullptr && banks.size() >= 2)
        {
            a.arrow->setVisible (true);
            a.arrow->setTopLeftPosition (a.x, 5);
            a.arrow->toFront (false);
        }
    }
}

void BankView::buttonClicked (juce::Button* button)
{
    // A bank without arrows holds null arrow pointers, so a null button would match leftBankArrow.
    if (button == nullptr)
        return;

    if (button == leftBankArrow.get())
    {
        // With 3 pages currentBank goes 0, 1, 2 and then stays at 2.
        if (currentBank + 1 < numBanks)
        {
            ++currentBank;
            resized();
        }
    }
    else if (button == rightBankArrow.get())
    {
        if (currentBank > 0)
        {
            --currentBank;
            resized();
        }
    }
}
