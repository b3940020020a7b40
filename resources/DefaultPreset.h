#pragma once

#include <juce_core/juce_core.h>

// The preset every new editor window starts from, as a whole-preset dump of the controller: the
// system-exclusive header, the 385 data bytes of every control in the order of their offsets,
// and the end byte.
class DefaultPreset
{
public:
    static constexpr int size = 396;

    static const juce::uint8* getData() noexcept;
};
