#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/battle/PauseView.h"

// The action of the pause screen ("PauseView").
class PauseViewAction : public ScreenViewAction {
public:
    PauseViewAction()
        : ScreenViewAction(
              "PauseView",
              {Open<PauseView>(GlobalUIVariables::OpenPauseView,
                               [](PauseView &view, const NotificationData &) { view.InitValue(); }),
               // Kept: closing alone leaves the battle paused; the result screen that sends it ends the battle.
               Close(GlobalUIVariables::ClosePauseView)}) {}
};
