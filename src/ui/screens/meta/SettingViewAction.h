#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the settings ("SettingView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class SettingViewAction : public ScreenViewAction {
public:
    SettingViewAction()
        : ScreenViewAction("SettingView",
                           Placeholder({GlobalUIVariables::OpenSettingView, GlobalUIVariables::ResetSettingZuanshi})) {}
};
