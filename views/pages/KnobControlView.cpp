/*
 * Fills a knob's panel from a table of two modes, which ModeGroupTable turns into a mode list and
 * seven number boxes, then shows the first group.
 */
#include "pages/KnobControlView.h"

#include "ControlType.h"
#include "pages/ModeGroupTable.h"

KnobControlView::KnobControlView (const ZUEditorEngine::Ptr& engineToUse, int knobIndexToUse)
    : GenericControlView ("Knob " + juce::String (knobIndexToUse + 1)),
      engine (engineToUse),
      knobIndex (knobIndexToUse)
{
    // The groups must exist before showGroup can pick one, and createControls reads engine and
    // knobIndex, which are set by now.
    createControls();
    showGroup (0);
}

// The list goes first, then the boxes, last first.
KnobControlView::~KnobControlView() = default;

void KnobControlView::createControls()
{
    modeComboBox = ModeGroupTable::build (*this,
                                          {
                                              { "CC", { "MIDI Channel", "CC", "Min", "Max" } },
                                              { "Aftertouch", { "MIDI Channel", "Min", "Max" } },
                                          },
                                          engine, knobIndex, ControlType::knobs, parameterBoxes);
}
