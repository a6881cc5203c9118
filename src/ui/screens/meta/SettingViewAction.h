/*
 * Ties two notifications to the settings screen: the opening one refills the whole view through
 * InitValue, while the other calls ResetZuanshiValue on its own, so a changed diamond balance can
 * be redrawn without reopening.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/SettingView.h"

// The action of the settings ("SettingView").
class SettingViewAction : public ScreenViewAction {
public:
    SettingViewAction()
        : ScreenViewAction(
              "SettingView",
              {Open<SettingView>(GlobalUIVariables::OpenSettingView,
                                 [](SettingView &view, const NotificationData &) { view.InitValue(); }),
               Other<SettingView>(GlobalUIVariables::ResetSettingZuanshi,
                                  [](SettingView &view, const NotificationData &) { view.ResetZuanshiValue(); })}) {}
};
