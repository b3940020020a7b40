#pragma once

#include "ResourceTable.h"

// The built-in default preset, a whole dump, as the application applies it to every new window.
inline juce::Array<juce::uint8> defaultPresetDump()
{
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (ResourceTable::getData (ResourceTable::defaultPreset)),
                                     ResourceTable::getSize (ResourceTable::defaultPreset));
}
