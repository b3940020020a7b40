/*
 * Fills a switch's panel from a table of three modes with four rows each, which ModeGroupTable
 * turns into a mode list and twelve number boxes, then shows the first group.
 */
#include "pages/SwitchControlView.h"

#include "ControlType.h"
#include "pages/ModeGroupTable.h"

SwitchControlView::SwitchControlView (const ZUEditorEngine::Ptr& engineToUse, int switchIndexToUse)
    : GenericControlView ("Switch " + juce::String (switchIndexToUse + 1)),
      engine (engineToUse),
      switchIndex (switchIndexToUse)
{
    // The groups must exist before showGroup can pick one.
    createControls();
    showGroup (0);
}

// The list goes first, then the boxes, last first.
SwitchControlView::~SwitchControlView() = default;

// A pad's modes but its first, with "Mode" values one lower.
void SwitchControlView::createControls()
{
    // Position is meaning here: "CC Toggle" is mode 0 and "Program Change" mode 2, so new modes
    // belong at the end.
    modeComboBox = ModeGroupTable::build (*this,
                                          {
                                              { "CC Toggle", { "MIDI Channel", "CC", "Toggle On", "Toggle Off" } },
                                              { "CC Momentary", { "MIDI Channel", "CC", "Pressed", "Released" } },
                                              { "Program Change", { "MIDI Channel", "Bank LSB", "Bank MSB", "Program" } },
                                          },
                                          engine, switchIndex, ControlType::switches, parameterBoxes);
}
