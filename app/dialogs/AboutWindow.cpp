/*
 * Builds, sizes and shows the window in its constructor and takes it apart in a fixed order in its
 * destructor.
 */
#include "dialogs/AboutWindow.h"

#include "platform/NativeWindowHints.h"

AboutWindow::AboutWindow (const juce::Image& image)
    : juce::ResizableWindow ({}, true)
{
    content = std::make_unique<AboutComponent> (image);
    setContentNonOwned (content.get(), true);

    NativeWindowHints::setFixedStyle (*this, false);
    centreWithSize (content->getWidth(), content->getHeight());
    setAlwaysOnTop (false);
    NativeWindowHints::prepareFixedWindow (*this, nullptr);
    setVisible (true);
}

AboutWindow::~AboutWindow()
{
    masterReference.clear();
    // The window does not own its content, so it lets go of it before the content is deleted.
    clearContentComponent();
    content.reset();
}

void AboutWindow::userTriedToCloseWindow()
{
    // JUCE uses nothing of the window after this call.
    delete this;
}
