#pragma once

#include "editor/ViewSelector.h"

// The row of nine tabs, one per page of the editor from Main to Sustain, side by side from x 0;
// 1200x40.
class TabSelectorButtons : public ViewSelector
{
public:
    TabSelectorButtons();
    ~TabSelectorButtons() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabSelectorButtons)
};
