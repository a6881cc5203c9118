#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the battle loading screen ("LoadingView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class LoadingViewAction : public ScreenViewAction {
public:
    LoadingViewAction()
        : ScreenViewAction("LoadingView",
                           Placeholder({GlobalUIVariables::OpenLoadingView, GlobalUIVariables::LoadingProgress})) {}
};
