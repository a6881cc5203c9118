#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the hint lines ("NewHintTipsView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class NewHintTipsViewAction : public ScreenViewAction {
public:
    NewHintTipsViewAction()
        : ScreenViewAction("NewHintTipsView",
                           Placeholder({GlobalUIVariables::ShowHintTip, GlobalUIVariables::ShowHintTipWithIcon})) {}
};
