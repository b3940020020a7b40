#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

// A field for one whole number between two inclusive limits. A single click opens an editor in
// which only digits and signs can be typed; Return or a click elsewhere applies the number,
// Escape applies the number from before the edit again. Numbers outside the limits are dropped
// without a message.
class NumberBox : public juce::Label
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // Told every time a value is set with notification, also when it equals the one shown.
        virtual void numberBoxValueChanged (NumberBox* box) = 0;
    };

    // The editor's look while the user types: a white field without an outline.
    class LookAndFeel : public juce::LookAndFeel_V3
    {
    public:
        void fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor&) override;
        void drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor&) override;
    };

    NumberBox();
    ~NumberBox() override;

    void setMinimum (double newMinimum);
    void setMaximum (double newMaximum);
    double getValue() const;
    // Refuses a value outside the limits, showing the unchanged value again and telling nobody.
    void setValue (double newValue, bool notify);
    void addListener (Listener* listener);

    void paint (juce::Graphics& g) override;

protected:
    void editorShown (juce::TextEditor* textEditor) override;
    void editorAboutToBeHidden (juce::TextEditor* textEditor) override;

private:
    // Made when the first edit starts: a page holds hundreds of boxes, few of them ever edited,
    // and a look is costly to build.
    std::optional<LookAndFeel> lookAndFeel;
    juce::ListenerList<Listener> listeners;
    double minimum = 0.0;
    double maximum = 0.0;
    double value = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NumberBox)
};
