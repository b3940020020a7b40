#include "dialogs/PresetSlotDialog.h"

#include "platform/NativeWindowHints.h"

namespace PresetSlotDialog
{
    std::unique_ptr<ComboBoxWithLabel> createSlotList (juce::Component& content, juce::ComboBox::Listener* listener)
    {
        juce::StringArray slots;
        for (int slot = 1; slot <= numSlots; ++slot)
            slots.add (juce::String (slot));

        auto list = std::make_unique<ComboBoxWithLabel> (slots, "Preset Slot:", listener);
        content.addAndMakeVisible (list.get());

        content.setSize (300, 100);
        // As wide as the dialog: the list's unused right part lies beyond the dialog's edge.
        list->setBounds (50, 25, content.getWidth(), 20);
        return list;
    }

    juce::uint8 slotShown (const juce::ComboBox& list, juce::uint8 previous)
    {
        const int id = list.getSelectedId();
        return id >= 1 && id <= numSlots ? (juce::uint8) id : previous;
    }

    void placeButtons (juce::Component& content, const ComboBoxWithLabel& slotList,
                       juce::TextButton& actionButton, juce::TextButton& cancelButton,
                       juce::Button::Listener* window)
    {
        actionButton.setBounds (50, slotList.getBottom() + 20, 75, 25);
        cancelButton.setBounds (actionButton.getRight() + 50, actionButton.getY(),
                                actionButton.getWidth(), actionButton.getHeight());

        actionButton.addListener (window);
        cancelButton.addListener (window);
        content.addAndMakeVisible (actionButton);
        content.addAndMakeVisible (cancelButton);
    }

    void show (juce::ResizableWindow& window, juce::Component& content)
    {
        // The title bar first: installed in a window with JUCE's own border, the content would
        // make the window 2 pixels larger, and the X server's late report of that size would
        // outlast the centring below.
        NativeWindowHints::setFixedStyle (window, true);
        window.setContentNonOwned (&content, true);
        window.centreWithSize (content.getWidth(), content.getHeight());
        window.setAlwaysOnTop (false);
        NativeWindowHints::prepareFixedWindow (window, NativeWindowHints::ScopedOwner::getCurrent());
        window.setVisible (true);
    }
}
