#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the skill bar ("ArmsControlView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class ArmsControlViewAction : public ScreenViewAction {
public:
    ArmsControlViewAction()
        : ScreenViewAction("ArmsControlView",
                           Placeholder({GlobalUIVariables::OpenArmControlView, GlobalUIVariables::SetArmBtnCDState,
                                        GlobalUIVariables::ResetSkillBtn, GlobalUIVariables::SetSkillBtnLock,
                                        GlobalUIVariables::ZhujueDead, GlobalUIVariables::ZhujueNewTeach,
                                        GlobalUIVariables::ZhujueNewTeachFinish, GlobalUIVariables::CurveNewTeach,
                                        GlobalUIVariables::CurveNewTeachFinish})) {}
};
