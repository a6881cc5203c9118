#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the character screen ("CharView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class CharViewAction : public ScreenViewAction {
public:
    CharViewAction()
        : ScreenViewAction("CharView", Placeholder({GlobalUIVariables::OpenCharView, GlobalUIVariables::CloseCharView,
                                                    GlobalUIVariables::CloseCharTips})) {}
};
