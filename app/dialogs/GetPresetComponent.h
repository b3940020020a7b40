#pragma once

#include "looks/CustomLook.h"
#include "widgets/ComboBoxWithLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The content of the get-preset dialog: the preset slot list (1 to 24) with "Get" and
// "Cancel" under it on an accent-blue field.
class GetPresetComponent : public juce::Component,
                          public juce::ComboBox::Listener
{
public:
    // The window hears both buttons.
    explicit GetPresetComponent (juce::Button::Listener* window);
    ~GetPresetComponent() override;

    void paint (juce::Graphics& g) override;
    void comboBoxChanged (juce::ComboBox* comboBoxThatHasChanged) override;

    // The chosen slot, 1 to 24.
    juce::uint8 getSelectedSlot() const;

private:
    std::unique_ptr<ComboBoxWithLabel> slotList;
    std::unique_ptr<juce::TextButton> getButton;
    std::unique_ptr<juce::TextButton> cancelButton;
    CustomLook look;
    juce::uint8 selectedSlot = 1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GetPresetComponent)
};
