#pragma once

#include "ZU49Product.h"

#include <juce_core/juce_core.h>

// The preset every new editor window starts from, as a whole-preset dump of the controller: the
// system-exclusive header, the 385 data bytes of every control in the order of their offsets,
// and the end byte.
class DefaultPreset
{
public:
    static constexpr int size = ZU49Product::dumpSize;

    static const juce::uint8* getData() noexcept;
};
