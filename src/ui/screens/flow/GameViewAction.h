#pragma once

#include "app/ScreenViewAction.h"

// The action of the home map ("GameView").
class GameViewAction : public ScreenViewAction {
public:
    GameViewAction();
};
