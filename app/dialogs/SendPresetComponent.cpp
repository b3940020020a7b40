/*
 * Pairs the slot list with "Send" and "Cancel" and remembers the slot for the window to read.
 */
#include "dialogs/SendPresetComponent.h"
#include "dialogs/PresetSlotDialog.h"

SendPresetComponent::SendPresetComponent (juce::Button::Listener* window)
{
    slotList = PresetSlotDialog::createSlotList (*this, this);

    sendButton = std::make_unique<juce::TextButton> ("Send");
    cancelButton = std::make_unique<juce::TextButton> ("Cancel");
    // Needs the bounds createSlotList has set: the list ends at y 45, so the buttons start at 65,
    // "Send" at x 50 and "Cancel" at 175.
    PresetSlotDialog::placeButtons (*this, *slotList, *sendButton, *cancelButton, window);

    setLookAndFeel (&look);
}

SendPresetComponent::~SendPresetComponent()
{
    setLookAndFeel (nullptr);
}

void SendPresetComponent::paint (juce::Graphics& g)
{
    g.fillAll (accentColour);
}

void SendPresetComponent::comboBoxChanged (juce::ComboBox* comboBoxThatHasChanged)
{
    if (comboBoxThatHasChanged != nullptr)
        selectedSlot = PresetSlotDialog::slotShown (*comboBoxThatHasChanged, selectedSlot);
}

juce::uint8 SendPresetComponent::getSelectedSlot() const
{
    return selectedSlot;
}
