/*
 * Builds a settings page from its name, laying its panels side by side in a row that owns them;
 * the keybed view is returned by itself, without a row.
 */
#pragma once

#include "pages/KeybedControlView.h"
#include "pages/ModWheelView.h"
#include "pages/PitchWheelView.h"
#include "pages/RollModeControlView.h"
#include "pages/SustainControlView.h"
#include "pages/TransportControlView.h"

#include <memory>

// The settings pages of this layer by the names the tests give them.
namespace TestPages
{
    // The panels of a page in a row, as a bank shows its first page.
    class PanelRow : public juce::Component
    {
    public:
        void add (juce::Component* panel)
        {
            // The size is read before the panel is added, so the first panel lands at x = 40 and
            // the second at 340.
            panel->setTopLeftPosition (40 + 300 * panels.size(), 15);
            addAndMakeVisible (panels.add (panel));
            // Now the new panel counts: three give 940, so the width stays 1200, while six give
            // 1840.
            setSize (juce::jmax (1200, 40 + 300 * panels.size()), 215);
        }

    private:
        juce::OwnedArray<juce::Component> panels;
    };

    inline std::unique_ptr<juce::Component> build (const juce::String& page, const ZUEditorEngine::Ptr& engine)
    {
        auto row = std::make_unique<PanelRow>();

        if (page == "Roll Mode")
        {
            row->add (new RollModeControlView (engine));
        }
        else if (page == "Transport")
        {
            // The index follows the order of the titles, from 0 for Rewind to 5 for Record.
            int index = 0;
            for (auto* title : { "Rewind", "Fast Forward", "Stop", "Play", "Loop", "Record" })
                row->add (new TransportControlView (engine, index++, title));
        }
        else if (page == "Wheels")
        {
            row->add (new ModWheelView (engine));
            row->add (new PitchWheelView (engine));
        }
        else if (page == "Sustain")
        {
            row->add (new SustainControlView (engine));
        }
        else if (page == "Keybed")
        {
            return std::make_unique<KeybedControlView> (engine);
        }

        // An unrecognised name yields an empty row, not null.
        return row;
    }
}
