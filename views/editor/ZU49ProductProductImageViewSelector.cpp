#include "editor/ZU49ProductProductImageViewSelector.h"

#include "ResourceTable.h"

ZU49ProductProductImageViewSelector::ZU49ProductProductImageViewSelector()
{
    const auto picture = ResourceTable::getImage (2);
    productImage.setImage (picture);
    productImage.setBounds (0, 0, picture.getWidth(), picture.getHeight());
    addAndMakeVisible (productImage);
    productImage.toBack();

    // Made in this order; the roll-mode, switches and octave buttons are placed from those before.
    auto* pads = createButton ("Drum Pad Selector Button", { 4, 3, 5 });
    pads->setTopLeftPosition (10, 136);
    auto* knobs = createButton ("Knob Selector Button", { 13, 12, 14 });
    knobs->setTopLeftPosition (459, 14);
    auto* keybed = createButton ("Keybed Selector Button", { 10, 9, 11 });
    keybed->setTopLeftPosition (208, 142);
    auto* wheels = createButton ("Wheel Selector Button", { 16, 15, 17 });
    wheels->setTopLeftPosition (25, 10);
    auto* transport = createButton ("Transport Selector Button", { 25, 24, 26 });
    transport->setTopLeftPosition (244, 65);
    auto* rollMode = createButton ("Roll Mode Selector Button", { 22, 21, 23 });
    rollMode->setTopLeftPosition (transport->getX() + 94, transport->getY());
    auto* switches = createButton ("Switches Selector Button", { 7, 6, 8 });
    switches->setTopLeftPosition (knobs->getX() - 5, 35);
    auto* octave = createButton ("Octave Selector Button", { 19, 18, 20 });
    octave->setTopLeftPosition (transport->getX(), rollMode->getY());

    // Registration order is z-order from the bottom: roll mode and octave lie above the
    // transport block they overlap.
    addSelectorButton (3, pads);
    addSelectorButton (1, knobs);
    addSelectorButton (2, switches);
    addSelectorButton (6, keybed);
    addSelectorButton (7, wheels);
    addSelectorButton (5, transport);
    addSelectorButton (4, rollMode);
    addSelectorButton (6, octave);

    showAndListenToButtons();
    setSize (productImage.getWidth(), productImage.getHeight());
}

ZU49ProductProductImageViewSelector::~ZU49ProductProductImageViewSelector() = default;
