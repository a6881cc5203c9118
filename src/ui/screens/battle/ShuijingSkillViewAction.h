/*
 * Routes the crystal popup's notifications to ShuijingSkillView, where opening and refreshing
 * share one method and the reset puts the levels back.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/battle/ShuijingSkillView.h"

// The action of the crystal upgrades ("ShuijingSkillView").
class ShuijingSkillViewAction : public ScreenViewAction {
public:
    // Because SetShuijingSkillContent runs the same SetContent as opening, a refresh also moves
    // the body to the crystal's current place and binds the presses anew.
    ShuijingSkillViewAction()
        : ScreenViewAction(
              "ShuijingSkillView",
              {Open<ShuijingSkillView>(GlobalUIVariables::OpenShuijingSkillView,
                                       [](ShuijingSkillView &view, const NotificationData &) { view.SetContent(); }),
               Close(GlobalUIVariables::CloseShuijingSkillView),
               Other<ShuijingSkillView>(GlobalUIVariables::ResetShuijingValue,
                                        [](ShuijingSkillView &view, const NotificationData &) { view.ResetValue(); }),
               Other<ShuijingSkillView>(
                   GlobalUIVariables::SetShuijingSkillContent,
                   [](ShuijingSkillView &view, const NotificationData &) { view.SetContent(); })}) {}
};
