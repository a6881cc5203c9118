/*
 * Opens the reward effect with a currency flag and an amount taken from the notification, and
 * forwards the close to the view's empty Close.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/ZuanshiEffectView.h"

// The action of the reward effect ("ZuanshiEffectView").
class ZuanshiEffectViewAction : public ScreenViewAction {
public:
    ZuanshiEffectViewAction()
        : ScreenViewAction(
              "ZuanshiEffectView",
              {Open<ZuanshiEffectView>(GlobalUIVariables::OpenZuanshiEffectView,
                                       [](ZuanshiEffectView &view, const NotificationData &n) {
                                           // Position 0 holds the gold flag and position 1 the
                                           // amount. The fallbacks are false and 0, so a
                                           // notification without values opens the diamond effect
                                           // with an amount of 0.
                                           view.InitValue(n.ReadOr<bool>(0, false).value_or(false),
                                                          n.ReadOr<int>(1, 0).value_or(0));
                                       }),
               Close<ZuanshiEffectView>(GlobalUIVariables::CloseZuanshiEffectView,
                                        [](ZuanshiEffectView &view, const NotificationData &) { view.Close(); })}) {}
};
