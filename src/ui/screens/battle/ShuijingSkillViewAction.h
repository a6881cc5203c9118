#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the crystal upgrades ("ShuijingSkillView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class ShuijingSkillViewAction : public ScreenViewAction {
public:
    ShuijingSkillViewAction()
        : ScreenViewAction(
              "ShuijingSkillView",
              Placeholder({GlobalUIVariables::OpenShuijingSkillView, GlobalUIVariables::CloseShuijingSkillView,
                           GlobalUIVariables::ResetShuijingValue, GlobalUIVariables::SetShuijingSkillContent})) {}
};
