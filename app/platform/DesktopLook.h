#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The look of what JUCE draws where the desktop would draw its own: the menu bar and its menus,
// the alert boxes and JUCE's file browser. Light, in the page's white and blue, where JUCE's
// default is dark grey. Its alert boxes are DesktopAlertWindows.
class DesktopLook final : public juce::LookAndFeel_V4
{
public:
    DesktopLook();

    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType iconType,
                                          int numButtons, juce::Component* associatedComponent) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DesktopLook)
};

// JUCE's alert box, but as wide as its message's longest line needs, so that its lines break
// where the message breaks them: JUCE narrows a box until its last line is short, which leaves
// one word alone on it.
class DesktopAlertWindow final : public juce::AlertWindow
{
public:
    DesktopAlertWindow (const juce::String& title, const juce::String& message, juce::MessageBoxIconType iconType,
                        juce::Component* boxFor);

    void paint (juce::Graphics& g) override;
    void lookAndFeelChanged() override;

    // Widens and re-centres the box to fit its lines; call after its buttons have been added.
    void fitMessageLines();

    // The title and message as the box draws them, laid out for its width.
    juce::TextLayout layOutText() const;

private:
    juce::Rectangle<int> getTextArea() const;

    const juce::String message;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DesktopAlertWindow)
};
