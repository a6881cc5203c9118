/*
 * Runs LoseView::InitValue when OpenLoseView is sent. No closing entry is listed, because the ways
 * out of ResultView hide the screen by its ScreenName.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/LoseView.h"

// The action of the defeat screen ("LoseView").
class LoseViewAction : public ScreenViewAction {
public:
    LoseViewAction()
        : ScreenViewAction("LoseView",
                           {Open<LoseView>(GlobalUIVariables::OpenLoseView,
                                           [](LoseView &view, const NotificationData &) { view.InitValue(); })}) {}
};
