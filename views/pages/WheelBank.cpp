/*
 * Builds a page of two wheel panels, both made for the same engine and shown together.
 */
#include "pages/WheelBank.h"

#include "pages/ModWheelView.h"
#include "pages/PitchWheelView.h"

WheelBank::WheelBank (const ZUEditorEngine::Ptr& engine)
    : BankView ({}, true)
{
    setControls ({ new ModWheelView (engine), new PitchWheelView (engine) });
    setControlsPerBank (2);
    setSize (1200, 200);
}

WheelBank::~WheelBank() = default;
