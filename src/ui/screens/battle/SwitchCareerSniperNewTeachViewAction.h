/*
 * Connects the open and close names of the sniper's career-switch tutorial to its view, with no
 * state of its own.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/battle/CareerTeachView.h"

// The action of the sniper's career-switch tutorial ("SwitchCareerSniperNewTeachView").
class SwitchCareerSniperNewTeachViewAction : public ScreenViewAction {
public:
    // The payload is unused: opening only runs InitValue, and the close entry names no view
    // method.
    SwitchCareerSniperNewTeachViewAction()
        : ScreenViewAction("SwitchCareerSniperNewTeachView",
                           {Open<SwitchCareerSniperNewTeachView>(GlobalUIVariables::OpenSwitchCareerSniperNewTeachView,
                                                                 [](SwitchCareerSniperNewTeachView &view,
                                                                    const NotificationData &) { view.InitValue(); }),
                            Close(GlobalUIVariables::CloseSwitchCareerSniperNewTeachView)}) {}
};
