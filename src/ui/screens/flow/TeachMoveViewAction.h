/*
 * Connects three messages to the tutorial view: one opens it and restarts its state through
 * InitValue, the others act on it through Close and HideHand.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/flow/TeachMoveView.h"

// The action of the move tutorial ("TeachMoveView"). "CloseTeachMoveView" only calls Close, which
// hides the view itself.
class TeachMoveViewAction : public ScreenViewAction {
public:
    // None of the handlers reads the notification data, so a message's arguments have no effect on
    // the tutorial.
    TeachMoveViewAction()
        : ScreenViewAction(
              "TeachMoveView",
              {Open<TeachMoveView>(GlobalUIVariables::OpenTeachMoveView,
                                   [](TeachMoveView &view, const NotificationData &) { view.InitValue(); }),
               Other<TeachMoveView>(GlobalUIVariables::CloseTeachMoveView,
                                    [](TeachMoveView &view, const NotificationData &) { view.Close(); }),
               Other<TeachMoveView>(GlobalUIVariables::HideHand,
                                    [](TeachMoveView &view, const NotificationData &) { view.HideHand(); })}) {}
};
