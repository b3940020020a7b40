#pragma once

#include "dialogs/AboutComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The About picture in a window without a title bar, centred on the screen; a click anywhere in
// it deletes it. Not modal; its opener watches it through a weak reference only.
class AboutWindow : public juce::ResizableWindow
{
public:
    explicit AboutWindow (const juce::Image& image);
    ~AboutWindow() override;

    // A window manager's close request (its key; the window has no title bar): as a click.
    void userTriedToCloseWindow() override;

private:
    std::unique_ptr<AboutComponent> content;
    juce::WeakReference<AboutWindow>::Master masterReference;
    friend class juce::WeakReference<AboutWindow>;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutWindow)
};
