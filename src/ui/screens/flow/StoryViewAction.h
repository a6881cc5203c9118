#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/ScreenViewAction.h"
#include "app/payloadTypes.h"
#include "battle/manager/StoryItem.h"

class StoryView;

// The action of the story dialogue ("StoryView"). A dialogue sent while another plays waits here
// and starts after the one before has closed and run its callback, so no callback is lost (a
// boss story's callback is what resumes the battle).
class StoryViewAction : public ScreenViewAction {
public:
    StoryViewAction();

    // Forgets the waiting dialogues (their callbacks never run); returns how many there were.
    size_t DropWaiting();
    size_t waitingCount() const { return _waiting.size(); }

private:
    struct Dialogue {
        std::vector<StoryItem> lines;
        StoryFinishHandler callback;
    };
    void Start(StoryView &view, Dialogue dialogue);
    // Opens the first waiting dialogue, after the one before has finished.
    void PlayNext();

    std::deque<Dialogue> _waiting;
};
