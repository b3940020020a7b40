#include "dialogs/AboutWindow.h"

AboutWindow::AboutWindow (const juce::Image& image)
    : juce::ResizableWindow ({}, true)
{
    content = std::make_unique<AboutComponent> (image);
    setContentNonOwned (content.get(), true);

    setUsingNativeTitleBar (false);
    setResizable (false, false);
    centreWithSize (content->getWidth(), content->getHeight());
    setAlwaysOnTop (false);
    setVisible (true);
}

AboutWindow::~AboutWindow()
{
    masterReference.clear();
    clearContentComponent();
    content.reset();
}
