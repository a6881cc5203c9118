#pragma once

#include <functional>

#include "engine/ai/Task.h"
#include "engine/core/DataClassRegistry.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AssetStore;

// The behaviour-tree runtime's registry: task classes by the name tree assets use, with their
// fields, and the hook of the stock "Idle" action. Trees tick themselves (BehaviorTree::Update).
//   tasks().Register<PlaySkill>("PlaySkill").Field("skillID", &PlaySkill::skillID);
class BehaviorTreeSystem : public EngineSystem {
public:
    using IdleHook = std::function<void(Task &)>;

    BehaviorTreeSystem();

    // The behaviour-tree system of the running engine, or null.
    static BehaviorTreeSystem *Current();

    DataClassRegistry<Task> &tasks() { return _tasks; }
    const DataClassRegistry<Task> &tasks() const { return _tasks; }
    // Makes BehaviorTreeAsset loadable from the store (".json"); register the tasks before loading trees.
    void RegisterAssetType(AssetStore &store);

    // What the stock "Idle" action does when it starts (the game plays its owner's idle animation);
    // it has no update of its own, so it succeeds on its first update.
    void SetIdleStartHook(IdleHook hook) { _idleStartHook = std::move(hook); }
    const IdleHook &idleStartHook() const { return _idleStartHook; }

private:
    DataClassRegistry<Task> _tasks;
    IdleHook _idleStartHook;
};

}  // namespace engine
