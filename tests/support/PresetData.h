#pragma once

#include "ZUEditorEngine.h"
#include "ZUSysExProtocol.h"

// The preset data of an engine: its dump without header and end byte.
inline juce::Array<juce::uint8> presetData (ZUEditorEngine& engine)
{
    return ZUSysExProtocol::presetData (engine.createPresetDump (0));
}
