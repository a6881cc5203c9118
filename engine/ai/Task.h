#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {

class BehaviorTree;
class Component;
class GameObject;
class Transform;

enum class TaskStatus { Failure, Success, Running };

// A leaf of a behaviour tree: an action or a condition the game registers by name (see
// BehaviorTreeSystem::tasks()). One object per task node and tree instance, made when the tree is
// instantiated and kept as long as it lives, so fields (timers, toggles) persist across passes.
// Lifecycle: OnAwake once, on the tree's first tick; OnStart each time the task begins to run;
// OnUpdate each tick while it runs, returning Running to be updated again on the next tick; OnEnd
// when it returned Success or Failure, or when the tree is destroyed while it runs. A task without
// its own OnUpdate succeeds on its first update.
class Task {
public:
    virtual ~Task() = default;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}

    // The tree component that runs this task, and what hangs off it.
    BehaviorTree &tree() const { return *_tree; }
    GameObject *gameObject() const;
    Transform *transform() const;
    // The tree's owner (mBaseEntity); the game casts it with HandleCast.
    Handle<Component> owner() const;
    // The scaled frame delta.
    float deltaTime() const;
    // A timed sequence hosted by the tree's object; it ends with that object, and when the tree
    // replaces or drops this task's instance (SetTree), before the task object goes.
    SequenceHandle StartSequence(Sequence sequence);
    // The node's name in the asset, else the registered task name.
    const std::string &name() const { return *_name; }

private:
    friend class BehaviorTree;
    void StopSequences();

    BehaviorTree *_tree = nullptr;
    const std::string *_name = nullptr;
    std::vector<SequenceHandle> _sequences;
};

}  // namespace engine
