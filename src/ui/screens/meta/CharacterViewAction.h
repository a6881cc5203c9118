#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/CharacterView.h"

// The action of the older character list ("CharacterView"). Nothing in the game sends its opening.
class CharacterViewAction : public ScreenViewAction {
public:
    CharacterViewAction()
        : ScreenViewAction(
              "CharacterView",
              {Open<CharacterView>(GlobalUIVariables::OpenCharacterView,
                                   [](CharacterView &view, const NotificationData &) { view.InitValue(); }),
               Close<CharacterView>(GlobalUIVariables::CloseCharacterView,
                                    [](CharacterView &view, const NotificationData &) { view.Close(); })}) {}
};
