#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the victory screen ("WinView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class WinViewAction : public ScreenViewAction {
public:
    WinViewAction() : ScreenViewAction("WinView", Placeholder({GlobalUIVariables::OpenWinView})) {}
};
