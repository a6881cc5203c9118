#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the reward popup ("AwardView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class AwardViewAction : public ScreenViewAction {
public:
    AwardViewAction()
        : ScreenViewAction("AwardView",
                           Placeholder({GlobalUIVariables::OpenAwardView, GlobalUIVariables::CloseAwardView})) {}
};
