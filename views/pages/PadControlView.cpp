/*
 * Fills a pad's panel from a table of four modes with four rows each, which ModeGroupTable turns
 * into a mode list and sixteen number boxes, then shows the first group.
 */
#include "pages/PadControlView.h"

#include "ControlType.h"
#include "pages/ModeGroupTable.h"

PadControlView::PadControlView (const ZUEditorEngine::Ptr& engineToUse, int padIndexToUse)
    : GenericControlView ("Pad " + juce::String (padIndexToUse + 1)),
      engine (engineToUse),
      padIndex (padIndexToUse)
{
    // The groups must exist before showGroup can pick one.
    createControls();
    showGroup (0);
}

// The list goes first, then the boxes, last first.
PadControlView::~PadControlView() = default;

void PadControlView::createControls()
{
    // Position is meaning here: "Note" is mode 0 and "Program Change" mode 3, so a group put in
    // between would shift the modes after it.
    modeComboBox = ModeGroupTable::build (*this,
                                          {
                                              { "Note", { "MIDI Channel", "Note", "Fixed", "Curve" } },
                                              { "CC Toggle", { "MIDI Channel", "CC", "Toggle On", "Toggle Off" } },
                                              { "CC Momentary", { "MIDI Channel", "CC", "Pressed", "Released" } },
                                              { "Program Change", { "MIDI Channel", "Bank LSB", "Bank MSB", "Program" } },
                                          },
                                          engine, padIndex, ControlType::pads, parameterBoxes);
}
