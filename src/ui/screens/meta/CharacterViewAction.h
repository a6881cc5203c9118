#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the dormant character list ("CharacterView"). A placeholder until the screen is built: each of its
// names logs a warning and is dropped.
class CharacterViewAction : public ScreenViewAction {
public:
    CharacterViewAction()
        : ScreenViewAction("CharacterView",
                           Placeholder({GlobalUIVariables::OpenCharacterView, GlobalUIVariables::CloseCharacterView})) {
    }
};
