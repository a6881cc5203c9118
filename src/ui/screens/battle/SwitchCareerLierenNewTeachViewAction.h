#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the hunter's career-switch tutorial ("SwitchCareerLierenNewTeachView"). A placeholder until the screen
// is built: each of its names logs a warning and is dropped.
class SwitchCareerLierenNewTeachViewAction : public ScreenViewAction {
public:
    SwitchCareerLierenNewTeachViewAction()
        : ScreenViewAction("SwitchCareerLierenNewTeachView",
                           Placeholder({GlobalUIVariables::OpenSwitchCareerLierenNewTeachView,
                                        GlobalUIVariables::CloseSwitchCareerLierenNewTeachView})) {}
};
