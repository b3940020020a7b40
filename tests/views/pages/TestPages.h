#pragma once

#include "pages/KeybedControlView.h"
#include "pages/RollModeBank.h"
#include "pages/SustainBank.h"
#include "pages/TransportBank.h"
#include "pages/WheelBank.h"
#include "ZU49Product.h"

#include <memory>

// The settings pages of the roll mode, transport, wheels, sustain and keybed by the names the
// tests give them.
namespace TestPages
{
    // Where the bytes of these pages' controls lie in the ZU49's preset data.
    struct Position : ZU49Product::PresetLayout
    {
        static constexpr int midiToDin = ZU49Product::layout.controlsToMidiDin();
    };

    inline std::unique_ptr<juce::Component> build (const juce::String& page, const ZUEditorEngine::Ptr& engine)
    {
        if (page == "Roll Mode")  return std::make_unique<RollModeBank> (engine);
        if (page == "Transport")  return std::make_unique<TransportBank> (engine);
        if (page == "Wheels")     return std::make_unique<WheelBank> (engine);
        if (page == "Sustain")    return std::make_unique<SustainBank> (engine);
        if (page == "Keybed")     return std::make_unique<KeybedControlView> (engine);
        return nullptr;
    }
}
