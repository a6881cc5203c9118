/*
 * Routes the shop's notifications to ShopView: opening, closing, the balance redraw and the four
 * reveals that purchases ask for. Arguments are read by position and type, so each Read here must
 * match what the sender packed into its std::any values. A reveal runs only when its arguments can
 * be read, and otherwise the notification has no effect on the view.
 */
#pragma once

#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/ShopView.h"

// The action of the shop ("ShopView").
class ShopViewAction : public ScreenViewAction {
public:
    ShopViewAction()
        : ScreenViewAction(
              "ShopView",
              {Open<ShopView>(GlobalUIVariables::OpenShopView,
                              [](ShopView &view, const NotificationData &n) {
                                  // The source is optional: a notification without an int first
                                  // argument opens the shop as if from home, which is where Back
                                  // then leads.
                                  const int *source = n.Read<int>(0);
                                  view.InitValue(source ? *source : ShopView::kFromHome);
                              }),
               Close<ShopView>(GlobalUIVariables::CloseShopView,
                               [](ShopView &view, const NotificationData &) { view.Close(); }),
               Other<ShopView>(GlobalUIVariables::ResetShopValue,
                               [](ShopView &view, const NotificationData &) { view.ResetShopValue(); }),
               Other<ShopView>(GlobalUIVariables::OpenTianfuBaoxiang,
                               [](ShopView &view, const NotificationData &n) {
                                   // Levels come first and types second, the order in which the
                                   // stone chest purchase sends them. Both are needed, as each
                                   // picture path is built from one entry of each.
                                   const auto *levels = n.Read<std::vector<int>>(0);
                                   const auto *types = n.Read<std::vector<int>>(1);
                                   if (levels && types)
                                       view.OpenTianfuBaoxiang(*levels, *types);
                               }),
               Other<ShopView>(GlobalUIVariables::OpenXunzhangBaoxiang,
                               [](ShopView &view, const NotificationData &n) {
                                   if (const auto *icons = n.Read<std::vector<std::string>>(0))
                                       view.OpenXunzhangBaoxiang(*icons);
                               }),
               Other<ShopView>(GlobalUIVariables::OpenJinbiBaoxiang,
                               [](ShopView &view, const NotificationData &n) {
                                   if (const int *amount = n.Read<int>(0))
                                       view.OpenJinbiBaoxiang(*amount);
                               }),
               Other<ShopView>(GlobalUIVariables::OpenZuanshiBaoxiang, [](ShopView &view, const NotificationData &n) {
                   if (const int *amount = n.Read<int>(0))
                       view.OpenZuanshiBaoxiang(*amount);
               })}) {}
};
