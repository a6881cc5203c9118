#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the strategy tips ("StrategyTipsView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class StrategyTipsViewAction : public ScreenViewAction {
public:
    StrategyTipsViewAction()
        : ScreenViewAction("StrategyTipsView", Placeholder({GlobalUIVariables::OpenStrategyTipsView})) {}
};
