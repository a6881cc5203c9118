#pragma once

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"

// The action of the story dialogue ("StoryView"). A placeholder until the screen is built: each of its names
// logs a warning and is dropped.
class StoryViewAction : public ScreenViewAction {
public:
    StoryViewAction()
        : ScreenViewAction("StoryView",
                           Placeholder({GlobalUIVariables::OpenStoryView, GlobalUIVariables::CloseStoryView})) {}
};
