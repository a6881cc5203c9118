#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the encyclopedia's characters ("CharacterBaikeView"). A placeholder until the screen is built: each of
// its names logs a warning and is dropped.
class CharacterBaikeViewAction : public ScreenViewAction {
public:
    CharacterBaikeViewAction()
        : ScreenViewAction("CharacterBaikeView", Placeholder({GlobalUIVariables::OpenCharacterBaikeView,
                                                              GlobalUIVariables::CloseCharacterBaikeView,
                                                              GlobalUIVariables::ShowCharacterBaikeInfo})) {}
};
