/*
 * Remembers the slot picked in the list, so that the window can ask for it when a button is
 * pressed.
 */
#include "dialogs/GetPresetComponent.h"
#include "dialogs/PresetSlotDialog.h"

GetPresetComponent::GetPresetComponent (juce::Button::Listener* window)
{
    slotList = PresetSlotDialog::createSlotList (*this, this);

    getButton = std::make_unique<juce::TextButton> ("Get");
    cancelButton = std::make_unique<juce::TextButton> ("Cancel");
    PresetSlotDialog::placeButtons (*this, *slotList, *getButton, *cancelButton, window);

    setLookAndFeel (&look);
}

GetPresetComponent::~GetPresetComponent()
{
    // The look is a member, so it is detached before it is destroyed.
    setLookAndFeel (nullptr);
}

void GetPresetComponent::paint (juce::Graphics& g)
{
    g.fillAll (accentColour);
}

void GetPresetComponent::comboBoxChanged (juce::ComboBox* comboBoxThatHasChanged)
{
    // A list without a selection has the id 0, which leaves the remembered slot unchanged.
    if (comboBoxThatHasChanged != nullptr)
        selectedSlot = PresetSlotDialog::slotShown (*comboBoxThatHasChanged, selectedSlot);
}

juce::uint8 GetPresetComponent::getSelectedSlot() const
{
    return selectedSlot;
}
