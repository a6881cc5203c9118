/*
 * Ties the victory screen's open notification to InitValue; no close handler is registered here,
 * and the notification's data is not used.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/WinView.h"

// The action of the victory screen ("WinView").
class WinViewAction : public ScreenViewAction {
public:
    WinViewAction()
        : ScreenViewAction("WinView",
                           {Open<WinView>(GlobalUIVariables::OpenWinView,
                                          [](WinView &view, const NotificationData &) { view.InitValue(); })}) {}
};
