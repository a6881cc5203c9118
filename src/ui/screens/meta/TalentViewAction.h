#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the talent screen ("TalentView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class TalentViewAction : public ScreenViewAction {
public:
    TalentViewAction()
        : ScreenViewAction("TalentView",
                           Placeholder({GlobalUIVariables::OpenTalentView, GlobalUIVariables::CloseTalentView,
                                        GlobalUIVariables::RefreshTalentZuanshi, GlobalUIVariables::RefreshMoneng})) {}
};
