#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the new-character showcase ("CharShowView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class CharShowViewAction : public ScreenViewAction {
public:
    CharShowViewAction()
        : ScreenViewAction("CharShowView",
                           Placeholder({GlobalUIVariables::OpenCharShowView, GlobalUIVariables::CloseCharShowView})) {}
};
