#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the move tutorial ("TeachMoveView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class TeachMoveViewAction : public ScreenViewAction {
public:
    TeachMoveViewAction()
        : ScreenViewAction("TeachMoveView",
                           Placeholder({GlobalUIVariables::OpenTeachMoveView, GlobalUIVariables::CloseTeachMoveView,
                                        GlobalUIVariables::HideHand})) {}
};
