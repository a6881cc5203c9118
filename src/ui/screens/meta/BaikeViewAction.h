#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the encyclopedia ("BaikeView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class BaikeViewAction : public ScreenViewAction {
public:
    BaikeViewAction()
        : ScreenViewAction("BaikeView",
                           Placeholder({GlobalUIVariables::OpenBaikeView, GlobalUIVariables::CloseBaikeView})) {}
};
