/*
 * Routes two notifications to the battle loading screen: the open one starts a loading through
 * InitValue, the progress one goes on to OnLoadingProgress. Neither handler reads the data that
 * came with its notification.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/flow/LoadingView.h"

// The action of the battle loading screen ("LoadingView").
class LoadingViewAction : public ScreenViewAction {
public:
    LoadingViewAction()
        : ScreenViewAction(
              "LoadingView",
              {Open<LoadingView>(GlobalUIVariables::OpenLoadingView,
                                 [](LoadingView &view, const NotificationData &) { view.InitValue(); }),
               Other<LoadingView>(GlobalUIVariables::LoadingProgress,
                                  [](LoadingView &view, const NotificationData &) { view.OnLoadingProgress(); })}) {}
};
