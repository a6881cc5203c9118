/*
 * Maps the notification names of the battle's top bar to calls on JingshiView. The whole table is
 * built in the constructor and handed to ScreenViewAction, so the class declares no state of its
 * own. Payload values are read by position and type, and a view method that takes values is called
 * only when each of them could be read; otherwise the notification changes nothing. Names without
 * a payload go straight to their view method.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "engine/core/Vector3.h"
#include "ui/screens/battle/JingshiView.h"

// The action of the battle's top bar ("JingshiView").
class JingshiViewAction : public ScreenViewAction {
public:
    // The lambdas capture nothing and get the view as an argument, so no entry keeps a pointer to
    // a view that may be gone by the next notification.
    JingshiViewAction()
        : ScreenViewAction(
              "JingshiView",
              {Open<JingshiView>(GlobalUIVariables::OpenJingshiViewAction,
                                 [](JingshiView &view, const NotificationData &) { view.InitValue(); }),
               Close(GlobalUIVariables::CloseJingshiView),
               Other<JingshiView>(GlobalUIVariables::SetJingshiValue,
                                  [](JingshiView &view, const NotificationData &n) {
                                      // The pointer is tested, not the number, so a value of 0
                                      // still reaches the bar.
                                      if (const int *value = n.Read<int>(0))
                                          view.SetValue(*value);
                                  }),
               Other<JingshiView>(GlobalUIVariables::SetBoValue,
                                  [](JingshiView &view, const NotificationData &n) {
                                      // Position 0 is bo and position 1 is maxBo. Both are int, so
                                      // a sender that swaps them still passes the check below.
                                      const int *bo = n.Read<int>(0);
                                      const int *maxBo = n.Read<int>(1);
                                      if (bo && maxBo)
                                          view.SetBoValue(*bo, *maxBo);
                                  }),
               Other<JingshiView>(GlobalUIVariables::DropJinbi,
                                  [](JingshiView &view, const NotificationData &n) {
                                      // The int comes first and the position second; if either
                                      // can't be read, nothing drops.
                                      const int *drop = n.Read<int>(0);
                                      const auto *pos = n.Read<engine::Vector3>(1);
                                      if (drop && pos)
                                          view.DropJinbi(*drop, *pos);
                                  }),
               Other<JingshiView>(GlobalUIVariables::DropZuanshi,
                                  [](JingshiView &view, const NotificationData &n) {
                                      // Same payload order as DropJinbi: the int, then the
                                      // position.
                                      const int *drop = n.Read<int>(0);
                                      const auto *pos = n.Read<engine::Vector3>(1);
                                      if (drop && pos)
                                          view.DropZuanshi(*drop, *pos);
                                  }),
               Other<JingshiView>(GlobalUIVariables::DropXunzhang,
                                  [](JingshiView &view, const NotificationData &n) {
                                      // Both values are Vector3, so only their order tells the
                                      // start from the end.
                                      const auto *from = n.Read<engine::Vector3>(0);
                                      const auto *to = n.Read<engine::Vector3>(1);
                                      if (from && to)
                                          view.DropXunzhang(*from, *to);
                                  }),
               Other<JingshiView>(GlobalUIVariables::DropTianfushi,
                                  [](JingshiView &view, const NotificationData &n) {
                                      // Four values in a fixed order: type, level, from, to. One
                                      // that can't be read drops the whole notification, so the
                                      // view never gets a partial set.
                                      const int *type = n.Read<int>(0);
                                      const int *level = n.Read<int>(1);
                                      const auto *from = n.Read<engine::Vector3>(2);
                                      const auto *to = n.Read<engine::Vector3>(3);
                                      if (type && level && from && to)
                                          view.DropTianfushi(*type, *level, *from, *to);
                                  }),
               Other<JingshiView>(GlobalUIVariables::ShowNextSpawnBtn,
                                  [](JingshiView &view, const NotificationData &) { view.ShowNextSpawnBtn(); }),
               Other<JingshiView>(GlobalUIVariables::HideNextSpawnBtn,
                                  [](JingshiView &view, const NotificationData &) { view.HideNextSpawnBtn(); }),
               Other<JingshiView>(GlobalUIVariables::BossWarning,
                                  [](JingshiView &view, const NotificationData &) { view.BossWarning(); })}) {}
};
