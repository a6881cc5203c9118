/*
 * Connects the open and close names of the hunter's career-switch tutorial to its view, with no
 * state of its own.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/battle/CareerTeachView.h"

// The action of the hunter's career-switch tutorial ("SwitchCareerLierenNewTeachView").
class SwitchCareerLierenNewTeachViewAction : public ScreenViewAction {
public:
    // InitValue runs through the open entry and takes nothing from the payload; the close entry
    // has no view callback.
    SwitchCareerLierenNewTeachViewAction()
        : ScreenViewAction("SwitchCareerLierenNewTeachView",
                           {Open<SwitchCareerLierenNewTeachView>(GlobalUIVariables::OpenSwitchCareerLierenNewTeachView,
                                                                 [](SwitchCareerLierenNewTeachView &view,
                                                                    const NotificationData &) { view.InitValue(); }),
                            Close(GlobalUIVariables::CloseSwitchCareerLierenNewTeachView)}) {}
};
