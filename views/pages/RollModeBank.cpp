/*
 * Puts the single roll-mode panel into a bank with one panel to a page.
 */
#include "pages/RollModeBank.h"

#include "pages/RollModeControlView.h"

RollModeBank::RollModeBank (const ZUEditorEngine::Ptr& engine)
    : BankView ({}, true)
{
    setControls ({ new RollModeControlView (engine) });
    setControlsPerBank (1);
    setSize (1200, 200);
}

RollModeBank::~RollModeBank() = default;
