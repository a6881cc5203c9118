/*
 * Routes the skill bar's notifications to ArmsControlView. Each entry pairs a notification name
 * with a lambda that calls one view method. Values are read by position and type as pointers, and
 * a call is dropped when a value it needs comes back null, so senders must keep to the order and
 * types read here. The opening entry runs InitValue, which clears the bindings that the entries
 * working by skill id rely on.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "battle/entity/CharacterEntity.h"
#include "ui/screens/battle/ArmsControlView.h"

// The action of the skill bar ("ArmsControlView"). It has no closing name: leaving the battle
// hides the view through the view manager.
class ArmsControlViewAction : public ScreenViewAction {
public:
    // The whole table goes to the base constructor, so the class needs no members or overrides.
    // The lambdas capture nothing and receive the view as an argument.
    ArmsControlViewAction()
        : ScreenViewAction(
              "ArmsControlView",
              {Open<ArmsControlView>(GlobalUIVariables::OpenArmControlView,
                                     [](ArmsControlView &view, const NotificationData &) { view.InitValue(); }),
               Other<ArmsControlView>(GlobalUIVariables::ResetSkillBtn,
                                      [](ArmsControlView &view, const NotificationData &n) {
                                          // Position 0 holds the button index and position 1 the
                                          // character. Both are required, since the view takes the
                                          // skill, icon and press handler from the character.
                                          const int *index = n.Read<int>(0);
                                          auto *entity = n.ReadObject<CharacterEntity>(1, "CharacterEntity");
                                          if (index && entity)
                                              view.ResetSkillBtn(*index, entity);
                                      }),
               Other<ArmsControlView>(GlobalUIVariables::SetSkillBtnLock,
                                      [](ArmsControlView &view, const NotificationData &n) {
                                          // Only the index is read; locking a button needs no
                                          // character, so null is passed on.
                                          if (const int *index = n.Read<int>(0))
                                              view.SetSkillBtnLock(*index, nullptr);
                                      }),
               Other<ArmsControlView>(GlobalUIVariables::SetArmBtnCDState,
                                      [](ArmsControlView &view, const NotificationData &n) {
                                          // The skill id comes first as an int, then the cooldown
                                          // as a float.
                                          const int *id = n.Read<int>(0);
                                          const float *cd = n.Read<float>(1);
                                          if (id && cd)
                                              view.UpdateArmCD(*id, *cd);
                                      }),
               Other<ArmsControlView>(GlobalUIVariables::ZhujueDead,
                                      [](ArmsControlView &view, const NotificationData &n) {
                                          // Same layout as SetArmBtnCDState; the view method adds
                                          // the skull to the cooldown.
                                          const int *id = n.Read<int>(0);
                                          const float *cd = n.Read<float>(1);
                                          if (id && cd)
                                              view.ZhujueDead(*id, *cd);
                                      }),
               Other<ArmsControlView>(GlobalUIVariables::ZhujueNewTeach,
                                      [](ArmsControlView &view, const NotificationData &) { view.ZhujueNewTeach(); }),
               Other<ArmsControlView>(
                   GlobalUIVariables::ZhujueNewTeachFinish,
                   [](ArmsControlView &view, const NotificationData &) { view.ZhujueNewTeachFinish(); }),
               Other<ArmsControlView>(GlobalUIVariables::CurveNewTeach,
                                      [](ArmsControlView &view, const NotificationData &) { view.Cure(); }),
               Other<ArmsControlView>(GlobalUIVariables::CurveNewTeachFinish,
                                      [](ArmsControlView &view, const NotificationData &) { view.CureFinish(); })}) {}
};
