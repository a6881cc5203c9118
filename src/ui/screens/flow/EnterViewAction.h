#pragma once

#include "app/ScreenViewAction.h"

// The action of the title screen ("EnterView").
class EnterViewAction : public ScreenViewAction {
public:
    EnterViewAction();
};
