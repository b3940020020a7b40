// JUCE's own X11 layer, for its display connection.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "ProgramDisplay.h"

void ProgramDisplay::sync()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();

    // Without a window system or an open display there is nothing to wait for, and the call simply
    // returns.
    if (auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr)
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        // False keeps events already queued; True would discard them.
        juce::X11Symbols::getInstance()->xSync (display, False);
    }
}
