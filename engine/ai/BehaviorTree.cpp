/*
 * Runs a behaviour-tree asset as one live instance. Build makes a slot per variable, a state per
 * node and a Task object per task node, with tasks and states indexed like the asset's nodes. Tick
 * wakes the tasks once, then walks from node 0 through Run, which recurses into children and uses
 * the running flags to resume where the last tick stopped. An asset set during a tick waits until
 * the tick is over, since replacing the instance would free tasks that are still running.
 */
#include "engine/ai/BehaviorTree.h"

#include "engine/ai/BehaviorTreeSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// Binds task parameters to this instance's variables. The asset reported every field problem when
// it loaded, so reading them again stays quiet.
class BehaviorTree::ReadContext : public FieldReadContext, public SharedVariableBinder {
public:
    explicit ReadContext(const BehaviorTree &tree) : _tree(tree) {}
    GameObject *ResolveObject(std::string_view) const override { return nullptr; }
    void Error(std::string_view) const override {}
    float *BindFloat(std::string_view name) const override { return Bind(name, SharedVariableType::Float, &Slot::f); }
    int *BindInt(std::string_view name) const override { return Bind(name, SharedVariableType::Int, &Slot::i); }
    bool *BindBool(std::string_view name) const override { return Bind(name, SharedVariableType::Bool, &Slot::b); }
    Handle<Object> *BindObject(std::string_view name) const override {
        return Bind(name, SharedVariableType::Object, &Slot::o);
    }

private:
    template <class T>
    T *Bind(std::string_view name, SharedVariableType type, T Slot::*member) const {
        // The pointer returned leads into _slots and is kept by the task, so _slots must not grow
        // after this. Build therefore adds all the slots before it reads any field.
        for (Slot &s : const_cast<BehaviorTree &>(_tree)._slots)
            if (s.name == name && s.type == type)
                return &(s.*member);
        return nullptr;
    }
    const BehaviorTree &_tree;
};

BehaviorTree *BehaviorTree::Instantiate(Scene &scene, std::shared_ptr<const BehaviorTreeAsset> asset, Transform *parent) {
    if (!asset)
        return nullptr;
    const std::string &path = asset->path();
    // Names the object after the last path segment: "ai/boss/main" gives "main", and a path
    // without a slash is used whole.
    size_t slash = path.rfind('/');
    GameObject *go = scene.CreateObject(slash == std::string::npos ? path : path.substr(slash + 1), parent);
    auto *tree = go->AddComponent<BehaviorTree>();
    // Disabled before the tree is set, so it does not tick until the caller has filled in
    // mBaseEntity and enabled it.
    tree->SetEnabled(false);
    tree->SetTree(std::move(asset));
    return tree;
}

void BehaviorTree::SetTree(std::shared_ptr<const BehaviorTreeAsset> asset) {
    // Tasks are running inside this tick; their instance must outlive it.
    if (_ticking) {
        _deferredAsset = std::move(asset);
        // A separate flag is needed because null is a valid request, meaning drop the tree. Of
        // several requests in one tick the last wins.
        _hasDeferredAsset = true;
        return;
    }
    _asset = std::move(asset);
    Build();
}

// May build the instance first, and so log its errors. With no asset the answer is false.
bool BehaviorTree::isValid() const {
    EnsureBuilt();
    return _asset && !_broken;
}

void BehaviorTree::EnsureBuilt() const {
    // A template sets the asset field directly; the instance is made on first use.
    if (_builtFor != _asset.get())
        const_cast<BehaviorTree *>(this)->Build();
}

void BehaviorTree::Build() {
    // Must come before the lists are cleared: OnEnd is called on the old tasks, found through the
    // old states.
    Abort();
    // The old tasks' sequences would resume into freed tasks.
    for (const auto &task : _tasks)
        if (task)
            task->StopSequences();
    _tasks.clear();
    _slots.clear();
    _states.clear();
    // Recorded before anything can fail, so a broken tree logs its error once and is not rebuilt
    // on every tick.
    _builtFor = _asset.get();
    _broken = false;
    _awoken = false;
    _passes = 0;
    _lastStatus = TaskStatus::Running;
    if (!_asset)
        return;
    BehaviorTreeSystem *system = BehaviorTreeSystem::Current();
    if (!system) {
        Log::Error("Behaviour tree " + _asset->path() + " cannot run: no behaviour-tree system");
        _broken = true;
        return;
    }
    for (const BehaviorTreeAsset::Variable &v : _asset->variables())
        _slots.push_back({v.name, v.type, v.floatValue, v.intValue, v.boolValue, {}});
    const auto &nodes = _asset->nodes();
    // Composite and decorator nodes keep a null entry, so one index serves nodes, tasks and states
    // alike.
    _tasks.resize(nodes.size());
    _states.assign(nodes.size(), NodeState{});
    ReadContext ctx(*this);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const BehaviorTreeAsset::Node &node = nodes[i];
        if (node.kind != BehaviorTreeAsset::NodeKind::Task)
            continue;
        const auto *entry = system->tasks().Find(node.task);
        if (!entry) {
            Log::Error("Behaviour tree " + _asset->path() + ": unknown task \"" + node.task + "\"; the tree does not start");
            _tasks.clear();
            _broken = true;
            return;
        }
        std::unique_ptr<Task> task = entry->create();
        task->_tree = this;
        task->_name = &node.name;
        DataClassRegistry<Task>::ReadFields(*entry, *task, node.fields, ctx);
        _tasks[i] = std::move(task);
    }
}

void BehaviorTree::Abort() {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (!_states[i].running)
            continue;
        // Cleared before OnEnd, so an Abort reached from inside that call does not end the same
        // task twice.
        _states[i].running = false;
        // Nodes that are not tasks have no object here and just lose their flag.
        if (i < _tasks.size() && _tasks[i])
            _tasks[i]->OnEnd();
    }
}

void BehaviorTree::OnDestroy() {
    // Makes a SetTree called from a task's OnEnd wait and a Tick return at once, so the tasks are
    // not replaced while Abort goes through them.
    _ticking = true;
    Abort();
    _ticking = false;
}

BehaviorTree::Slot *BehaviorTree::FindSlot(std::string_view variable, SharedVariableType type) const {
    EnsureBuilt();
    for (const Slot &s : _slots)
        if (s.name == variable) {
            if (s.type == type)
                return const_cast<Slot *>(&s);
            // A variable of the right name but another type ends the search and gets the same
            // error as a missing one.
            break;
        }
    Log::Error("Behaviour tree " + (_asset ? _asset->path() : std::string("(none)")) + " on " + name() +
               ": no variable of that type named " + std::string(variable));
    return nullptr;
}

void BehaviorTree::Tick() {
    if (_ticking)
        return;
    EnsureBuilt();
    // Without nodes there is no root, and Run(0) would read past the end.
    if (!_asset || _broken || _states.empty())
        return;
    _ticking = true;
    // All tasks awake before the first node runs, once per instance and not once per pass.
    if (!_awoken) {
        _awoken = true;
        for (const auto &task : _tasks)
            if (task)
                task->OnAwake();
    }
    TaskStatus status = Run(0);
    if (status != TaskStatus::Running) {
        ++_passes;
        _lastStatus = status;
    }
    // Has to be reset before the SetTree below, which would otherwise put the asset off again.
    _ticking = false;
    if (_hasDeferredAsset) {
        _hasDeferredAsset = false;
        SetTree(std::move(_deferredAsset));
    }
}

TaskStatus BehaviorTree::Run(uint32_t index) {
    using Kind = BehaviorTreeAsset::NodeKind;
    using Mode = BehaviorTreeAsset::RepeatMode;
    const BehaviorTreeAsset::Node &node = _asset->nodes()[index];
    NodeState &state = _states[index];
    // The children's indices lie side by side in one list shared by all nodes, from firstChild on.
    const uint32_t *children = _asset->children().data() + node.firstChild;
    // A node that is not marked running begins afresh; otherwise it was left in the middle by an
    // earlier tick.
    bool starting = !state.running;
    state.running = true;
    switch (node.kind) {
    case Kind::Task: {
        Task &task = *_tasks[index];
        if (starting)
            task.OnStart();
        // Follows OnStart in the same tick, so a task can start, finish and end within one call.
        TaskStatus status = task.OnUpdate();
        if (status != TaskStatus::Running) {
            state.running = false;
            task.OnEnd();
        }
        return status;
    }
    case Kind::Sequence:
    case Kind::Selector: {
        // A sequence stops at the first failure, a selector at the first success.
        const TaskStatus stopOn = node.kind == Kind::Sequence ? TaskStatus::Failure : TaskStatus::Success;
        if (starting)
            state.child = 0;
        // state.child outlives the tick. If child 0 succeeds in a sequence and child 1 is Running,
        // the next tick goes straight to child 1 and does not run child 0 again.
        while (state.child < node.childCount) {
            TaskStatus status = Run(children[state.child]);
            if (status == TaskStatus::Running)
                return status;
            if (status == stopOn) {
                state.running = false;
                return status;
            }
            ++state.child;
        }
        state.running = false;
        // Reached when no child stopped the loop: a sequence succeeds and a selector fails, also
        // when it has no children.
        return stopOn == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure;
    }
    case Kind::Inverter:
    case Kind::ReturnSuccess:
    case Kind::ReturnFailure: {
        // Read without a check, because the parser accepts these kinds, and the Repeater, only
        // with exactly one child.
        TaskStatus status = Run(children[0]);
        if (status == TaskStatus::Running)
            return status;
        state.running = false;
        if (node.kind == Kind::ReturnSuccess)
            return TaskStatus::Success;
        if (node.kind == Kind::ReturnFailure)
            return TaskStatus::Failure;
        return status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
    }
    case Kind::Repeater: {
        if (starting)
            state.count = 0;
        TaskStatus status = Run(children[0]);
        if (status == TaskStatus::Running)
            return status;
        // Counts finished runs of the child, whatever their result. With Times and a count of 3,
        // the third finish ends the repeater, on the third tick at the earliest.
        ++state.count;
        bool done = (node.repeat == Mode::Times && state.count >= node.count) ||
                    (node.repeat == Mode::UntilFailure && status == TaskStatus::Failure) ||
                    (node.repeat == Mode::UntilSuccess && status == TaskStatus::Success);
        if (done) {
            state.running = false;
            // Reports success even when the child's failure is what ended an UntilFailure loop.
            return TaskStatus::Success;
        }
        // The child runs again on the next tick, so a repeater never spins within one.
        return TaskStatus::Running;
    }
    }
    // Each case above returns, so only a kind the switch does not list gets here.
    return TaskStatus::Failure;
}

// Loading "tree" writes _asset without going through SetTree, which is why the entry points call
// EnsureBuilt.
void BehaviorTree::RegisterType(ComponentRegistry &registry) {
    registry.Register<BehaviorTree>("BehaviorTree")
        .Field("tree", &BehaviorTree::_asset)
        .Field("mBaseEntity", &BehaviorTree::mBaseEntity);
}

}  // namespace engine
