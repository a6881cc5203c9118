/*
 * Ties the message that opens the enemy tip to its view and hands the message's first value to
 * InitValue.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/battle/EntityTipView.h"

// The action of the dormant enemy tip ("EntityTipView"): nothing sends its name.
class EntityTipViewAction : public ScreenViewAction {
public:
    EntityTipViewAction()
        : ScreenViewAction("EntityTipView", {Open<EntityTipView>(GlobalUIVariables::OpenEntityTipView,
                                                                 [](EntityTipView &view, const NotificationData &n) {
                                                                     // When Read yields no int the tip still opens, with
                                                                     // id 0; a message carrying 7 leads to InitValue(7).
                                                                     const int *id = n.Read<int>(0);
                                                                     view.InitValue(id ? *id : 0);
                                                                 })}) {}
};
