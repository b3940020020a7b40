#pragma once

#include "MidiManager.h"
#include "ZU49Product.h"
#include "ZUEditorEngine.h"

// An engine built from the ZU49's numbers, as the application builds one for each window.
inline ZUEditorEngine::Ptr makeZU49Engine (MidiManager& manager)
{
    return new ZUEditorEngine (ZU49Product::productId, manager, ZU49Product::presetFileWildcard,
                               ZU49Product::maxSplitPoint, ZU49Product::maxOctave,
                               ZU49Product::numKnobs, ZU49Product::numPads, ZU49Product::numSwitches);
}
