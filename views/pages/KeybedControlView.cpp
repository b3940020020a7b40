/*
 * Lays the page out from left to right, each part placed from the right edge of an earlier one,
 * and leaves the choice of visible zones to setSplit.
 */
#include "pages/KeybedControlView.h"

#include "ResourceTable.h"

KeybedControlView::KeybedControlView (const ZUEditorEngine::Ptr& engine)
{
    setSize (1200, 300);

    // The selector receives this view while zoneViews is still empty, so setSplit must not be
    // called before the constructor ends.
    splitSelector = std::make_unique<KeybedSplitSelectorView> (engine, this);
    addAndMakeVisible (splitSelector.get());
    splitSelector->setBounds (40, 10, 200, 300);

    const auto picture = ResourceTable::getImage (ResourceNumbers::keybedDivider);
    divider.setImage (picture);
    divider.setBounds (splitSelector->getRight() + 10, 15, picture.getWidth(), picture.getHeight());
    addAndMakeVisible (divider);

    // setSplit relies on this order.
    for (auto* zone : { "Keybed", "Lower Keybed", "Upper Keybed" })
        zoneViews.add (new KeybedParameterView (engine, zone));

    zoneViews[0]->setBounds (divider.getRight() + 5, 10, 300, 200);
    // These two can share a place because setSplit never shows both.
    zoneViews[1]->setBounds (zoneViews[0]->getBounds());
    // The upper panel stands 5 pixels lower than the other two.
    zoneViews[2]->setBounds (zoneViews[1]->getRight() + 5, 15, 300, 200);

    for (auto* zone : zoneViews)
        addChildComponent (zone);
}

KeybedControlView::~KeybedControlView() = default;

void KeybedControlView::setSplit (bool split)
{
    zoneViews[0]->setVisible (! split);
    zoneViews[1]->setVisible (split);
    zoneViews[2]->setVisible (split);
}
