#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Told when an editor window's close button was pressed (or Close Window was chosen). The
// listener may delete the window.
class WindowCloseListener
{
public:
    virtual void windowClosed (juce::TopLevelWindow* window) = 0;
    virtual ~WindowCloseListener() {}
};
