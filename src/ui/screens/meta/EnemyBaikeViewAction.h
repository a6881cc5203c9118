/*
 * Routes four notifications into the encyclopedia view. Opening runs InitValue and closing runs
 * Close; the other two carry a component as argument 0 and end in ShowInfo or InitPage. Nothing is
 * kept here, so the shown page and the selected enemy live in the view alone.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"
#include "app/payloadTypes.h"
#include "ui/screens/meta/EnemyBaikeItem.h"
#include "ui/screens/meta/EnemyBaikePageItem.h"
#include "ui/screens/meta/EnemyBaikeView.h"

// The action of the encyclopedia's enemies ("EnemyBaikeView").
class EnemyBaikeViewAction : public ScreenViewAction {
public:
    EnemyBaikeViewAction()
        : ScreenViewAction(
              "EnemyBaikeView",
              {Open<EnemyBaikeView>(GlobalUIVariables::OpenEnemyBaikeView,
                                    [](EnemyBaikeView &view, const NotificationData &) { view.InitValue(); }),
               Close<EnemyBaikeView>(GlobalUIVariables::CloseEnemyBaikeView,
                                     [](EnemyBaikeView &view, const NotificationData &) { view.Close(); }),
               Other<EnemyBaikeView>(GlobalUIVariables::ShowEnemyBaikeInfo,
                                     [](EnemyBaikeView &view, const NotificationData &n) {
                                         engine::Component *const *slot = n.Arg<engine::Component *>(0);
                                         // A null slot, a null component or one of another type
                                         // leaves item null and the notification is dropped, so
                                         // the null case of ShowInfo, which clears the panel, is
                                         // not reached this way.
                                         if (auto *item = slot ? dynamic_cast<EnemyBaikeItem *>(*slot) : nullptr)
                                             view.ShowInfo(item);
                                     }),
               Other<EnemyBaikeView>(GlobalUIVariables::EnemyPage, [](EnemyBaikeView &view, const NotificationData &n) {
                   engine::Component *const *tab = n.Arg<engine::Component *>(0);
                   if (auto *item = tab ? dynamic_cast<EnemyBaikePageItem *>(*tab) : nullptr)
                       view.InitPage(item);
               })}) {}
};
