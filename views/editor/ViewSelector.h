#pragma once

#include "ResourceNumbers.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

// A set of picture buttons that choose one page of the editor by its number (0 main, 1 knobs,
// 2 switches, 3 pads, 4 roll mode, 5 transport, 6 keybed, 7 wheels, 8 sustain). A click tells the
// listeners the number of the clicked button's page; setSelectedView marks the buttons of the
// page shown by their toggle state, which an image button draws with its down picture.
// Runs on the message thread only. Whoever holds the selector places it.
class ViewSelector : public juce::Button::Listener,
                     public juce::Component
{
public:
    class Listener
    {
    public:
        virtual void viewSelected (int viewId) = 0;
        virtual ~Listener() = default;
    };

    // Only the two concrete selectors are ever made.
    ~ViewSelector() override = 0;

    // One report per registration of the clicked button.
    void buttonClicked (juce::Button* clicked) override;

    // Marks exactly the buttons registered with viewId, telling nobody; an unknown number marks none.
    virtual void setSelectedView (int viewId);

    // Takes ownership of the button. Neither shows it nor listens to it: the subclass does both
    // once all of its buttons are registered.
    virtual void addSelectorButton (int viewId, juce::Button* button);

    // Ignores a null listener and one already added. The listener is not owned; there is no
    // removal, as the only listener owns the selector.
    void addListener (Listener* listener);

protected:
    ViewSelector() = default;

    using Pictures = ResourceNumbers::ButtonPictures;

    // A button that takes its normal picture's size and takes clicks on every point of it,
    // transparent ones included.
    static juce::ImageButton* createButton (const juce::String& name, Pictures pictures);

    // Shows each registered button above the children before it and listens to it.
    void showAndListenToButtons();

private:
    juce::OwnedArray<juce::Button> buttons;
    juce::Array<std::pair<int, juce::Button*>> entries;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ViewSelector)
};
