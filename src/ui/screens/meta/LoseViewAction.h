#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the defeat screen ("LoseView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class LoseViewAction : public ScreenViewAction {
public:
    LoseViewAction() : ScreenViewAction("LoseView", Placeholder({GlobalUIVariables::OpenLoseView})) {}
};
