#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The program-wide look: light rounded button plates with a black frame, flat labels with their
// text at the left, white rounded drop-down boxes with a small arrow, and pop-up menus in the
// accent colour with white text. Installed on a component, it reaches all of its children.
class CustomLook : public juce::LookAndFeel_V3
{
public:
    CustomLook();
    ~CustomLook() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    void fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor&) override;

    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                            bool isSeparator, bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                            const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;
    void drawMenuBarItem (juce::Graphics& g, int width, int height, int itemIndex, const juce::String& itemText,
                          bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar,
                          juce::MenuBarComponent& menuBar) override;

    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox& box) override;

    void drawLabel (juce::Graphics& g, juce::Label& label) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomLook)
};
