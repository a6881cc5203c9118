#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the task screen ("TaskView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class TaskViewAction : public ScreenViewAction {
public:
    TaskViewAction()
        : ScreenViewAction("TaskView", Placeholder({GlobalUIVariables::OpenTaskView, GlobalUIVariables::CloseTaskView,
                                                    GlobalUIVariables::TaskShowRecieveValue})) {}
};
