/*
 * Answers a task's queries through the tree that runs it and tracks the sequences it started. The
 * tree pointer is used unchecked, so none of the forwarding calls may be made from a task's
 * constructor.
 */
#include "engine/ai/Task.h"

#include "engine/ai/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

GameObject *Task::gameObject() const { return _tree->gameObject(); }

Transform *Task::transform() const { return _tree->transform(); }

Handle<Component> Task::owner() const { return _tree->GetOwner(); }

float Task::deltaTime() const { return _tree->scene().time().deltaTime(); }

SequenceHandle Task::StartSequence(Sequence sequence) {
    // Finished handles are dropped on each start, which keeps the list short in a task that lives
    // long.
    std::erase_if(_sequences, [](const SequenceHandle &h) { return !h.IsRunning(); });
    SequenceHandle handle = _tree->StartSequence(std::move(sequence));
    // A sequence that is not running on return has nothing left to stop.
    if (handle.IsRunning())
        _sequences.push_back(handle);
    return handle;
}

void Task::StopSequences() {
    // Over a snapshot: a stopped body's destructors may start more.
    std::vector<SequenceHandle> running = std::move(_sequences);
    _sequences.clear();
    for (SequenceHandle &h : running)
        h.Stop();
}

} // namespace engine
