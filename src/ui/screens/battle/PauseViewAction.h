#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the pause screen ("PauseView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class PauseViewAction : public ScreenViewAction {
public:
    PauseViewAction()
        : ScreenViewAction("PauseView",
                           Placeholder({GlobalUIVariables::OpenPauseView, GlobalUIVariables::ClosePauseView})) {}
};
