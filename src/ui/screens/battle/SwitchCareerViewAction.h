#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of a guard's career switch ("SwitchCareerView"). A placeholder until the screen is built: each of its
// names logs a warning and is dropped.
class SwitchCareerViewAction : public ScreenViewAction {
public:
    SwitchCareerViewAction()
        : ScreenViewAction("SwitchCareerView", Placeholder({GlobalUIVariables::OpenSwitchCareerViewAction,
                                                            GlobalUIVariables::CloseSwitchCareerViewAction,
                                                            GlobalUIVariables::SwitchCareerResetContent})) {}
};
