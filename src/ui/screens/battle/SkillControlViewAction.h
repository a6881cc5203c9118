#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the dormant skill panel ("SkillControlView"). A placeholder until the screen is built: each of its
// names logs a warning and is dropped.
class SkillControlViewAction : public ScreenViewAction {
public:
    SkillControlViewAction()
        : ScreenViewAction("SkillControlView",
                           Placeholder({GlobalUIVariables::OpenSkillControlView, GlobalUIVariables::SetSkillBtnCDState,
                                        GlobalUIVariables::UpdateBloodArticleNum, GlobalUIVariables::UpdateSkillIds})) {
    }
};
