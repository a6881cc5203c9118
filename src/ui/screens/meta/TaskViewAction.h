/*
 * Routes the task screen's notifications: opening builds the rows, closing destroys them, and a
 * collected reward refreshes only the currency totals.
 */
#pragma once

#include "app/GlobalUIVariables.h"
#include "app/NotificationData.h"
#include "app/ScreenViewAction.h"
#include "ui/screens/meta/TaskView.h"

// The action of the task screen ("TaskView").
class TaskViewAction : public ScreenViewAction {
public:
    // TaskItem sends TaskShowRecieveValue after a paid collect; answering with the totals alone
    // leaves the rows, and the effect playing on one of them, untouched.
    TaskViewAction()
        : ScreenViewAction(
              "TaskView",
              {Open<TaskView>(GlobalUIVariables::OpenTaskView,
                              [](TaskView &view, const NotificationData &) { view.InitValue(); }),
               Close<TaskView>(GlobalUIVariables::CloseTaskView,
                               [](TaskView &view, const NotificationData &) { view.Close(); }),
               Other<TaskView>(GlobalUIVariables::TaskShowRecieveValue,
                               [](TaskView &view, const NotificationData &) { view.SetXinghunAndMonengValue(); })}) {}
};
