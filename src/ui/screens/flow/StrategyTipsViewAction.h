#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/flow/StrategyTipsView.h"

// The action of the strategy tips ("StrategyTipsView"): its opening shows the first tip.
class StrategyTipsViewAction : public ScreenViewAction {
public:
    StrategyTipsViewAction()
        : ScreenViewAction(
              "StrategyTipsView",
              {Open<StrategyTipsView>(GlobalUIVariables::OpenStrategyTipsView,
                                      [](StrategyTipsView &view, const NotificationData &) { view.InitValue(); })}) {}
};
