#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ai/BehaviorTreeAsset.h"
#include "engine/ai/SharedVariable.h"
#include "engine/ai/Task.h"
#include "engine/assets/AssetField.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class ComponentRegistry;
class Scene;
class Transform;

// Runs one instance of a behaviour-tree asset (template field "tree": asset path). It ticks once per
// frame in its Update while it is enabled and its object active; disabling it pauses the tree where it
// is and enabling resumes it. Each tick runs from the root, resuming the running branch, until a task
// returns Running or the root completes; a completed tree starts again from the root on the next
// tick. The instance (its tasks and shared variables) is made when the asset is set and kept until
// another is set or the component goes; destroying it ends the running tasks (OnEnd).
class BehaviorTree : public Component {
public:
    // The owner the tree acts for (the game's entity); tasks read it through GetOwner().
    Handle<Component> mBaseEntity;
    Handle<Component> GetOwner() const { return mBaseEntity; }

    // A new object named after the asset's last path segment, under parent, carrying a disabled tree
    // component: set mBaseEntity, then enable it. Null when the asset is null.
    static BehaviorTree *Instantiate(Scene &scene, std::shared_ptr<const BehaviorTreeAsset> asset,
                                     Transform *parent = nullptr);

    const std::shared_ptr<const BehaviorTreeAsset> &asset() const { return _asset; }
    // Replaces the instance (null drops it): running tasks of the old one end, the sequences its
    // tasks started stop, then its tasks go; the new one awakes on its next tick.
    void SetTree(std::shared_ptr<const BehaviorTreeAsset> asset);

    // Shared variables of this instance (T: float, int, bool or Handle<Object>); a missing name or
    // another type gives nullopt / false and a logged error.
    template <class T>
    std::optional<T> GetVariable(std::string_view name) const;
    template <class T>
    bool SetVariable(std::string_view name, T value);

    // One pass; Update calls it. A tick from inside a task is ignored.
    void Tick();
    void Update() override { Tick(); }
    void OnDestroy() override;

    // Passes that ran to the root's completion, and the root's last result.
    int completedPasses() const { return _passes; }
    TaskStatus lastPassStatus() const { return _lastStatus; }
    // False when the instance could not be made (the tree does not run).
    bool isValid() const;
    // The index-th task of type T in tree order, or null.
    template <class T>
    T *FindTask(int index = 0) const;

    static void RegisterType(ComponentRegistry &registry);

private:
    class ReadContext;
    struct Slot {
        std::string name;
        SharedVariableType type = SharedVariableType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
        Handle<Object> o;
    };
    struct NodeState {
        uint32_t child = 0;
        int count = 0;
        bool running = false;
    };

    void EnsureBuilt() const;
    void Build();
    void Abort();
    TaskStatus Run(uint32_t node);
    Slot *FindSlot(std::string_view variable, SharedVariableType type) const;
    template <class T>
    static constexpr SharedVariableType TypeOf();

    std::shared_ptr<const BehaviorTreeAsset> _asset;
    const BehaviorTreeAsset *_builtFor = nullptr;
    std::shared_ptr<const BehaviorTreeAsset> _deferredAsset;
    bool _hasDeferredAsset = false;
    // Sized once per instance: tasks keep pointers into it.
    std::vector<Slot> _slots;
    std::vector<std::unique_ptr<Task>> _tasks;
    std::vector<NodeState> _states;
    bool _broken = false;
    bool _awoken = false;
    bool _ticking = false;
    int _passes = 0;
    TaskStatus _lastStatus = TaskStatus::Running;
};

template <class T>
constexpr SharedVariableType BehaviorTree::TypeOf() {
    if constexpr (std::is_same_v<T, float>)
        return SharedVariableType::Float;
    else if constexpr (std::is_same_v<T, int>)
        return SharedVariableType::Int;
    else if constexpr (std::is_same_v<T, bool>)
        return SharedVariableType::Bool;
    else {
        static_assert(std::is_same_v<T, Handle<Object>>, "shared variables are float, int, bool or Handle<Object>");
        return SharedVariableType::Object;
    }
}

template <class T>
std::optional<T> BehaviorTree::GetVariable(std::string_view name) const {
    Slot *slot = FindSlot(name, TypeOf<T>());
    if (!slot)
        return std::nullopt;
    if constexpr (std::is_same_v<T, float>)
        return slot->f;
    else if constexpr (std::is_same_v<T, int>)
        return slot->i;
    else if constexpr (std::is_same_v<T, bool>)
        return slot->b;
    else
        return slot->o;
}

template <class T>
bool BehaviorTree::SetVariable(std::string_view name, T value) {
    Slot *slot = FindSlot(name, TypeOf<T>());
    if (!slot)
        return false;
    if constexpr (std::is_same_v<T, float>)
        slot->f = value;
    else if constexpr (std::is_same_v<T, int>)
        slot->i = value;
    else if constexpr (std::is_same_v<T, bool>)
        slot->b = value;
    else
        slot->o = value;
    return true;
}

template <class T>
T *BehaviorTree::FindTask(int index) const {
    EnsureBuilt();
    for (const auto &task : _tasks)
        if (T *t = dynamic_cast<T *>(task.get()); t && index-- == 0)
            return t;
    return nullptr;
}

}  // namespace engine
