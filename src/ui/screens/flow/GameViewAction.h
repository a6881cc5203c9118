#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the home map ("GameView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class GameViewAction : public ScreenViewAction {
public:
    GameViewAction()
        : ScreenViewAction("GameView",
                           Placeholder({GlobalUIVariables::OpenGameView, GlobalUIVariables::CloseGameView,
                                        GlobalUIVariables::RefreshGameView, GlobalUIVariables::RefreshGameViewZuanshi,
                                        GlobalUIVariables::CloseLevelContainer, GlobalUIVariables::FirstEnter,
                                        GlobalUIVariables::WatchVideo, GlobalUIVariables::VideoDurationTick,
                                        GlobalUIVariables::ShowVideoBtn, GlobalUIVariables::HideVideoBtn})) {}
};
