#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the title screen ("EnterView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class EnterViewAction : public ScreenViewAction {
public:
    EnterViewAction()
        : ScreenViewAction("EnterView",
                           Placeholder({GlobalUIVariables::OpenEnterView, GlobalUIVariables::CloseEnterView})) {}
};
