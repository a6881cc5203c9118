#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the sniper's career-switch tutorial ("SwitchCareerSniperNewTeachView"). A placeholder until the screen
// is built: each of its names logs a warning and is dropped.
class SwitchCareerSniperNewTeachViewAction : public ScreenViewAction {
public:
    SwitchCareerSniperNewTeachViewAction()
        : ScreenViewAction("SwitchCareerSniperNewTeachView",
                           Placeholder({GlobalUIVariables::OpenSwitchCareerSniperNewTeachView,
                                        GlobalUIVariables::CloseSwitchCareerSniperNewTeachView})) {}
};
