/*
 * Turns three notifications into calls on the encyclopedia's character view: opening fills it,
 * closing clears its picture, and the third shows the slot passed as the notification's first
 * argument.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"
#include "app/payloadTypes.h"
#include "ui/screens/meta/CharacterBaikeItem.h"
#include "ui/screens/meta/CharacterBaikeView.h"

// The action of the encyclopedia's characters ("CharacterBaikeView").
class CharacterBaikeViewAction : public ScreenViewAction {
public:
    CharacterBaikeViewAction()
        : ScreenViewAction(
              "CharacterBaikeView",
              {Open<CharacterBaikeView>(GlobalUIVariables::OpenCharacterBaikeView,
                                        [](CharacterBaikeView &view, const NotificationData &) { view.InitValue(); }),
               Close<CharacterBaikeView>(GlobalUIVariables::CloseCharacterBaikeView,
                                         [](CharacterBaikeView &view, const NotificationData &) { view.Close(); }),
               Other<CharacterBaikeView>(
                   GlobalUIVariables::ShowCharacterBaikeInfo, [](CharacterBaikeView &view, const NotificationData &n) {
                       // The slot travels as a plain Component pointer and is narrowed here. A
                       // missing argument, a null pointer or a component of another type gives a
                       // null item, and the panel then keeps what it shows.
                       engine::Component *const *slot = n.Arg<engine::Component *>(0);
                       if (auto *item = slot ? dynamic_cast<CharacterBaikeItem *>(*slot) : nullptr)
                           view.ShowInfo(item);
                   })}) {}
};
