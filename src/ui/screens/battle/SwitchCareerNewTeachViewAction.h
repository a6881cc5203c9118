/*
 * Connects the open and close names of the career-switch tutorial to its view, with no state of
 * its own.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/battle/CareerTeachView.h"

// The action of the career-switch tutorial ("SwitchCareerNewTeachView").
class SwitchCareerNewTeachViewAction : public ScreenViewAction {
public:
    // The open entry ignores its payload and runs InitValue; closing calls no view method from
    // here.
    SwitchCareerNewTeachViewAction()
        : ScreenViewAction("SwitchCareerNewTeachView",
                           {Open<SwitchCareerNewTeachView>(
                                GlobalUIVariables::OpenSwitchCareerNewTeachView,
                                [](SwitchCareerNewTeachView &view, const NotificationData &) { view.InitValue(); }),
                            Close(GlobalUIVariables::CloseSwitchCareerNewTeachView)}) {}
};
