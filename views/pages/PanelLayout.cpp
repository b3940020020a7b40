/*
 * Creates and places the widgets that several panels have in common. The two create functions hand
 * ownership to the caller, while stackColumn only places widgets that the caller goes on owning,
 * so they must outlive their use in the parent.
 */
#include "pages/PanelLayout.h"

std::unique_ptr<juce::Label> PanelLayout::createTitle (const juce::String& title, juce::Rectangle<int> bounds,
                                                       float fontHeight)
{
    auto label = std::make_unique<juce::Label> (title, juce::String());
    label->setText (title, juce::dontSendNotification);
    label->setBounds (bounds);
    label->setColour (juce::Label::textColourId, juce::Colour (0xffffffff));
    label->setFont (juce::Font (fontHeight, juce::Font::plain));
    return label;
}

int PanelLayout::stackColumn (juce::Component& parent, std::initializer_list<juce::Component*> widgets,
                              int top, int rowHeight)
{
    // With top 30 and rowHeight 18, four widgets land at 30, 53, 76 and 99, and the result is 122.
    // An empty list gives back top.
    int y = top;

    for (auto* widget : widgets)
    {
        widget->setBounds (0, y, 200, rowHeight);
        parent.addAndMakeVisible (widget);
        y += widget->getHeight() + 5;
    }

    return y;
}

std::unique_ptr<SingleParameterControllerComboBox> PanelLayout::createWheelChannelSelector (const ZUEditorEngine::Ptr& engine,
                                                                                           const juce::String& parameterName)
{
    juce::StringArray items;

    for (int channel = 1; channel <= 16; ++channel)
        items.add (juce::String (channel));

    // Must stay last: it takes index 16, right after channel 16 at index 15.
    items.add ("Omni");

    // No value has reached the controller yet, so renaming it now binds it from the start; the
    // label keeps the short name.
    auto selector = std::make_unique<SingleParameterControllerComboBox> (engine, "MIDI Channel", ControlType::wheels,
                                                                         items, nullptr);
    selector->parameterName = parameterName;
    return selector;
}
