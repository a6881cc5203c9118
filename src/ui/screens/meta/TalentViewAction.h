/*
 * Routes four global notifications to the talent screen. Opening fills it through InitValue and
 * the diamond refresh redraws the amount, while RefreshMoneng reaches a method with an empty body.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/TalentView.h"

// The action of the talent screen ("TalentView").
class TalentViewAction : public ScreenViewAction {
public:
    // Close is given no handler, so closing runs no code of TalentView from here. The handlers
    // ignore the notification's data.
    TalentViewAction()
        : ScreenViewAction(
              "TalentView",
              {Open<TalentView>(GlobalUIVariables::OpenTalentView,
                                [](TalentView &view, const NotificationData &) { view.InitValue(); }),
               Close(GlobalUIVariables::CloseTalentView),
               Other<TalentView>(GlobalUIVariables::RefreshTalentZuanshi,
                                 [](TalentView &view, const NotificationData &) { view.RefreshZuanshi(); }),
               Other<TalentView>(GlobalUIVariables::RefreshMoneng,
                                 [](TalentView &view, const NotificationData &) { view.RefreshMoneng(); })}) {}
};
