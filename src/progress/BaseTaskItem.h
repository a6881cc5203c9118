#pragma once

#include <optional>
#include <string>

#include "progress/TaskFinishType.h"

class BaseTaskModel;

// One task of the task list: its record, its state and its settings key ("task" + id). An event
// of the task's kind may finish it; collecting takes its reward. Every state change is stored at
// once, inside the caller's change when there is one. The kinds override IsFinish.
class BaseTaskItem {
public:
    virtual ~BaseTaskItem() = default;

    // Keeps the record and loads the state; a stored value outside 0..2 counts as UnFinish, a
    // missing one is written as 0.
    virtual void OnInit(const BaseTaskModel &model);
    // State Collect, stored. False when not saved.
    virtual bool OnCollect();
    // Base: true when the state is no longer UnFinish. `data` is the event's one integer, when
    // the event has one.
    virtual bool IsFinish(std::optional<int> data) const;

    // When IsFinish holds: state Finish, stored. False when not saved.
    bool Check(std::optional<int> data);
    // State Finish, stored; nothing in the game calls it.
    bool OnFinish();

    const BaseTaskModel *model = nullptr;
    TaskFinishType taskFinishType = TaskFinishType::UnFinish;
    std::string key;

private:
    bool SetState(TaskFinishType state);
};
