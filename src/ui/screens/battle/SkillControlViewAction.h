/*
 * Connects the skill panel's names to SkillControlView. Opening fills the panel, and the other
 * names pass on a cooldown, an item count or a request to bind the skill ids again. Payloads are
 * checked here, so the view's methods take plain values and need no null checks for them.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/battle/SkillControlView.h"

// The action of the dormant skill panel ("SkillControlView"): nothing sends its names; the update
// names do nothing before the view exists.
class SkillControlViewAction : public ScreenViewAction {
public:
    // UpdateSkillIds calls only UpdateSpecialSkillIds, so it binds buttons without rebuilding the
    // id map that cooldowns use; opening does both.
    SkillControlViewAction()
        : ScreenViewAction(
              "SkillControlView",
              {Open<SkillControlView>(GlobalUIVariables::OpenSkillControlView,
                                      [](SkillControlView &view, const NotificationData &) { view.SetContent(); }),
               Other<SkillControlView>(GlobalUIVariables::SetSkillBtnCDState,
                                       [](SkillControlView &view, const NotificationData &n) {
                                           // Order is id, cooldown, times, with the cooldown read
                                           // as a float. If one can't be read, no sweep starts.
                                           const int *id = n.Read<int>(0);
                                           const float *cd = n.Read<float>(1);
                                           const int *times = n.Read<int>(2);
                                           if (id && cd && times)
                                               view.UpdateSkillCD(*id, *cd, *times);
                                       }),
               Other<SkillControlView>(GlobalUIVariables::UpdateBloodArticleNum,
                                       [](SkillControlView &view, const NotificationData &n) {
                                           // A count of 0 is passed on, as only the pointer is
                                           // tested.
                                           if (const int *num = n.Read<int>(0))
                                               view.UpdateBloodArticleNum(*num);
                                       }),
               Other<SkillControlView>(
                   GlobalUIVariables::UpdateSkillIds,
                   [](SkillControlView &view, const NotificationData &) { view.UpdateSpecialSkillIds(); })}) {}
};
