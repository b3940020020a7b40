#pragma once

#include "editor/ViewSelector.h"

// The product picture, 1151x340, with its clickable parts laid over it: pads, knobs, switches,
// keybed, wheels, the transport block, and above that block the roll-mode and octave buttons,
// which take the clicks where they overlap it. Main and sustain have no part; keybed has two.
class ZU49ProductProductImageViewSelector : public ViewSelector
{
public:
    ZU49ProductProductImageViewSelector();
    ~ZU49ProductProductImageViewSelector() override;

private:
    juce::ImageComponent productImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZU49ProductProductImageViewSelector)
};
