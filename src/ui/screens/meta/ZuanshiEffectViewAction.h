#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the reward overlay ("ZuanshiEffectView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class ZuanshiEffectViewAction : public ScreenViewAction {
public:
    ZuanshiEffectViewAction()
        : ScreenViewAction("ZuanshiEffectView", Placeholder({GlobalUIVariables::OpenZuanshiEffectView,
                                                             GlobalUIVariables::CloseZuanshiEffectView})) {}
};
