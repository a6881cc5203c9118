#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the language choice ("LanguageView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class LanguageViewAction : public ScreenViewAction {
public:
    LanguageViewAction() : ScreenViewAction("LanguageView", Placeholder({GlobalUIVariables::OpenLanguageView})) {}
};
