#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the encyclopedia's enemies ("EnemyBaikeView"). A placeholder until the screen is built: each of its
// names logs a warning and is dropped.
class EnemyBaikeViewAction : public ScreenViewAction {
public:
    EnemyBaikeViewAction()
        : ScreenViewAction("EnemyBaikeView",
                           Placeholder({GlobalUIVariables::OpenEnemyBaikeView, GlobalUIVariables::CloseEnemyBaikeView,
                                        GlobalUIVariables::ShowEnemyBaikeInfo, GlobalUIVariables::EnemyPage})) {}
};
