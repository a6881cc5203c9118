#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the hero's career switch ("SwitchZhujueView"). A placeholder until the screen is built: each of its
// names logs a warning and is dropped.
class SwitchZhujueViewAction : public ScreenViewAction {
public:
    SwitchZhujueViewAction()
        : ScreenViewAction("SwitchZhujueView", Placeholder({GlobalUIVariables::OpenSwitchZhujueViewAction,
                                                            GlobalUIVariables::CloseSwitchZhujueViewAction,
                                                            GlobalUIVariables::SwitchZhujueResetContent})) {}
};
