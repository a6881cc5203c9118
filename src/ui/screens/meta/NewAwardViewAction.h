#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the second reward popup ("NewAwardView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class NewAwardViewAction : public ScreenViewAction {
public:
    NewAwardViewAction()
        : ScreenViewAction("NewAwardView",
                           Placeholder({GlobalUIVariables::OpenNewAwardView, GlobalUIVariables::CloseNewAwardView})) {}
};
