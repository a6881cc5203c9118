/*
 * Turns three notifications into calls on a guard slot's career popup: opening hands the slot, two
 * career types and the current index to SetContent, closing clears the view's open flag, and a
 * reset recomputes the content. The view keeps what it was opened with, so the reset needs no
 * arguments.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "battle/entity/SlotEntity.h"
#include "ui/screens/battle/SwitchCareerView.h"
#include "ui/screens/battle/popupArgs.h"

// The action of a guard's career switch ("SwitchCareerView").
class SwitchCareerViewAction : public ScreenViewAction {
public:
    SwitchCareerViewAction()
        : ScreenViewAction(
              "SwitchCareerView",
              {Open<SwitchCareerView>(GlobalUIVariables::OpenSwitchCareerViewAction,
                                      [](SwitchCareerView &view, const NotificationData &n) {
                                          auto *slot = SlotArg<SlotEntity>(n);
                                          const int *type1 = n.Read<int>(1);
                                          const int *type2 = n.Read<int>(2);
                                          const int *current = n.Read<int>(3);
                                          // Read hands back pointers, so one null argument skips
                                          // SetContent as a whole and the view is not filled from
                                          // half an opening.
                                          if (slot && type1 && type2 && current)
                                              view.SetContent(slot, *type1, *type2, *current);
                                      }),
               Close<SwitchCareerView>(GlobalUIVariables::CloseSwitchCareerViewAction,
                                       [](SwitchCareerView &view, const NotificationData &) { view.Close(); }),
               Other<SwitchCareerView>(
                   GlobalUIVariables::SwitchCareerResetContent,
                   [](SwitchCareerView &view, const NotificationData &) { view.ResetContent(); })}) {}
};
