#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the battle's top bar ("JingshiView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class JingshiViewAction : public ScreenViewAction {
public:
    JingshiViewAction()
        : ScreenViewAction("JingshiView",
                           Placeholder({GlobalUIVariables::OpenJingshiViewAction, GlobalUIVariables::CloseJingshiView,
                                        GlobalUIVariables::SetJingshiValue, GlobalUIVariables::SetBoValue,
                                        GlobalUIVariables::DropJinbi, GlobalUIVariables::DropZuanshi,
                                        GlobalUIVariables::DropXunzhang, GlobalUIVariables::DropTianfushi,
                                        GlobalUIVariables::ShowNextSpawnBtn, GlobalUIVariables::HideNextSpawnBtn,
                                        GlobalUIVariables::BossWarning})) {}
};
