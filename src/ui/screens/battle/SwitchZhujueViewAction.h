/*
 * Connects the hero popup's notifications to its view: opening passes the hero slot, three career
 * types and the current index to SetContent, and a reset refills the items and restarts the view's
 * countdown. The close entry runs no code of its own on the view, which keeps no open flag to
 * clear.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "battle/manager/SlotPlayerEntity.h"
#include "ui/screens/battle/SwitchZhujueView.h"
#include "ui/screens/battle/popupArgs.h"

// The action of the hero's career switch ("SwitchZhujueView").
class SwitchZhujueViewAction : public ScreenViewAction {
public:
    SwitchZhujueViewAction()
        : ScreenViewAction("SwitchZhujueView",
                           {Open<SwitchZhujueView>(GlobalUIVariables::OpenSwitchZhujueViewAction,
                                                   [](SwitchZhujueView &view, const NotificationData &n) {
                                                       auto *slot = SlotArg<SlotPlayerEntity>(n);
                                                       const int *type1 = n.Read<int>(1);
                                                       const int *type2 = n.Read<int>(2);
                                                       const int *type3 = n.Read<int>(3);
                                                       // The arguments are positional, the slot at 0 and
                                                       // this zero-based index last: 1 marks item2 as
                                                       // current, and a value outside 0 to 2 marks none.
                                                       const int *current = n.Read<int>(4);
                                                       if (slot && type1 && type2 && type3 && current)
                                                           view.SetContent(slot, *type1, *type2, *type3, *current);
                                                   }),
                            Close(GlobalUIVariables::CloseSwitchZhujueViewAction),
                            Other<SwitchZhujueView>(
                                GlobalUIVariables::SwitchZhujueResetContent,
                                [](SwitchZhujueView &view, const NotificationData &) { view.ResetContent(); })}) {}
};
