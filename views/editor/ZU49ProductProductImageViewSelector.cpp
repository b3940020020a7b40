/*
 * Builds the product picture and its clickable parts entirely in the constructor. Each button is
 * created at its picture's size, moved to a point measured in the product picture's pixels,
 * registered under a page number, and finally shown and listened to through the base class. From
 * then on clicks and marks are handled by ViewSelector.
 */
#include "editor/ZU49ProductProductImageViewSelector.h"

#include "ResourceTable.h"

ZU49ProductProductImageViewSelector::ZU49ProductProductImageViewSelector()
{
    const auto picture = ResourceTable::getImage (ResourceNumbers::productPicture);
    productImage.setImage (picture);
    productImage.setBounds (0, 0, picture.getWidth(), picture.getHeight());
    addAndMakeVisible (productImage);
    productImage.toBack();

    // Made in this order; the roll-mode, switches and octave buttons are placed from those before.
    auto* pads = createButton ("Drum Pad Selector Button", ResourceNumbers::padsPart);
    pads->setTopLeftPosition (10, 136);
    auto* knobs = createButton ("Knob Selector Button", ResourceNumbers::knobsPart);
    knobs->setTopLeftPosition (459, 14);
    auto* keybed = createButton ("Keybed Selector Button", ResourceNumbers::keybedPart);
    keybed->setTopLeftPosition (208, 142);
    auto* wheels = createButton ("Wheel Selector Button", ResourceNumbers::wheelsPart);
    wheels->setTopLeftPosition (25, 10);
    auto* transport = createButton ("Transport Selector Button", ResourceNumbers::transportPart);
    transport->setTopLeftPosition (244, 65);
    auto* rollMode = createButton ("Roll Mode Selector Button", ResourceNumbers::rollPart);
    // 94 pixels into the transport block: x 244 + 94 = 338, y 65.
    rollMode->setTopLeftPosition (transport->getX() + 94, transport->getY());
    auto* switches = createButton ("Switches Selector Button", ResourceNumbers::switchesPart);
    // Five pixels left of the knobs: x 459 - 5 = 454.
    switches->setTopLeftPosition (knobs->getX() - 5, 35);
    auto* octave = createButton ("Octave Selector Button", ResourceNumbers::octavePart);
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
    // Shares page 6 with the keybed button, so a click on either reports 6 and selecting 6 marks
    // both.
    addSelectorButton (6, octave);

    // Must follow the registrations: it walks the buttons registered so far, and a later one would
    // stay hidden and unheard.
    showAndListenToButtons();
    // Taking the picture's size makes this component's coordinates match the picture's pixels.
    setSize (productImage.getWidth(), productImage.getHeight());
}

ZU49ProductProductImageViewSelector::~ZU49ProductProductImageViewSelector() = default;
