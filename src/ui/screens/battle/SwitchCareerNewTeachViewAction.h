#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the career-switch tutorial ("SwitchCareerNewTeachView"). A placeholder until the screen is built: each
// of its names logs a warning and is dropped.
class SwitchCareerNewTeachViewAction : public ScreenViewAction {
public:
    SwitchCareerNewTeachViewAction()
        : ScreenViewAction("SwitchCareerNewTeachView",
                           Placeholder({GlobalUIVariables::OpenSwitchCareerNewTeachView,
                                        GlobalUIVariables::CloseSwitchCareerNewTeachView})) {}
};
