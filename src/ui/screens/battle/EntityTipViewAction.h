#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the dormant enemy tip ("EntityTipView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class EntityTipViewAction : public ScreenViewAction {
public:
    EntityTipViewAction() : ScreenViewAction("EntityTipView", Placeholder({GlobalUIVariables::OpenEntityTipView})) {}
};
