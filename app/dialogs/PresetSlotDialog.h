#pragma once

#include "looks/AccentColour.h"
#include "widgets/ComboBoxWithLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// What the get- and send-preset dialogs share: the slot list and two buttons on an accent-blue
// field, and a small window with a title bar only that the dialog's own buttons close.
namespace PresetSlotDialog
{
    constexpr int numSlots = 24;

    // "Preset Slot:" with the items "1" to "24", slot 1 selected, laid out in content.
    std::unique_ptr<ComboBoxWithLabel> createSlotList (juce::Component& content, juce::ComboBox::Listener* listener);

    // The slot the list shows, or previous when it shows none.
    juce::uint8 slotShown (const juce::ComboBox& list, juce::uint8 previous);

    // Lays out the action button and "Cancel" under the list and makes the window their listener.
    void placeButtons (juce::Component& content, const ComboBoxWithLabel& slotList,
                       juce::TextButton& actionButton, juce::TextButton& cancelButton,
                       juce::Button::Listener* window);

    // Shows the window around its content: native title bar without buttons, fixed size,
    // centred on the screen, not modal; transient for the window opening it (its scoped owner).
    void show (juce::ResizableWindow& window, juce::Component& content);
}
