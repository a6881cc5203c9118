/*
 * Owns the game objects and drives the life of their components. RegisterComponent queues a
 * component, RunStarts calls Start and merges it into the sorted update list, and RunUpdates and
 * RunLateUpdates walk that list. Destroy only marks and queues; FlushDestroyed runs the final
 * callbacks and frees the memory, so raw pointers to marked objects stay usable until then. A
 * depth counter, raised around the start, update and flush steps, tells Clear when it has to wait.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

}  // namespace

// Update order: execution order first, then creation.
bool Scene::RunsBefore(const Component *a, const Component *b) {
    // Creation indices come from one rising counter, so ties break the same way each time: order
    // -10 with index 9 runs before order 0 with index 2.
    return a->_executionOrder != b->_executionOrder ? a->_executionOrder < b->_executionOrder
                                                    : a->_creationIndex < b->_creationIndex;
}

namespace {

// Callbacks can destroy or deactivate what the loops walk; bound every retry loop.
constexpr int kMaxDestroyPasses = 64;

// Counts the scene's own callback steps on the stack.
class BusyScope {
public:
    explicit BusyScope(int &depth) : _depth(depth) { ++_depth; }
    ~BusyScope() { --_depth; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    int &_depth;
};

} // namespace

Scene::Scene(Time &time) : _time(time), _sequences(time) {}

Scene::~Scene() { Clear(); }

GameObject *Scene::CreateObject(std::string name, Transform *parent) {
    return NewObject(std::move(name), parent, std::make_unique<Transform>());
}

GameObject *Scene::NewObject(std::string name, Transform *parent, std::unique_ptr<Transform> transform) {
    // A parent from another scene, or one already marked for destruction, is dropped and the new
    // object becomes a root.
    if (parent && (&parent->scene() != this || parent->gameObject()->isDestroying()))
        parent = nullptr;
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject *raw = go.get();
    Transform *t = transform.get();
    t->_creationIndex = _nextCreationIndex++;
    // Set by hand, as the transform does not go through CallEnable.
    t->_awoken = true;
    raw->AttachTransform(std::move(transform));
    // The object's place in _objects, which lets DestroyNow remove it without a search.
    raw->_sceneIndex = _objects.size();
    _objects.push_back(std::move(go));
    if (parent) {
        t->_parent = parent;
        parent->_children.PushBack(t);
        raw->_activeInHierarchy = parent->gameObject()->activeInHierarchy();
    } else {
        AddRoot(t);
        raw->_activeInHierarchy = true;
    }
    return raw;
}

void Scene::AddRoot(Transform *t) {
    _roots.PushBack(t);
}

void Scene::RegisterComponent(Component *c) {
    c->_creationIndex = _nextCreationIndex++;
    // Read once and stored: the update list is sorted by this value, so it must not change while
    // the component is in it.
    c->_executionOrder = c->ExecutionOrder();
    // A component with only an update callback is queued too, because RunStarts is what puts it
    // into the update list.
    if (c->_callbacks & (kCallbackStart | kCallbackUpdate | kCallbackLateUpdate)) {
        c->_inStartQueue = true;
        QueueStart(c);
    }
}

void Scene::QueueStart(Component *c) {
    // Remembered so that UnqueueStart can blank the entry without a search.
    c->_startIndex = _startQueue.size();
    _startQueue.push_back(c);
}

void Scene::UnqueueStart(Component *c) {
    if (!c->_inStartQueue)
        return;
    // A component taken out for this frame's starts is in the queue no more.
    if (c->_startIndex < _startQueue.size() && _startQueue[c->_startIndex] == c)
        _startQueue[c->_startIndex] = nullptr;
    c->_inStartQueue = false;
}

void Scene::CallEnable(Component *c) {
    if (!c->_awoken) {
        // The flags here are set before the callbacks, so a callback that leads back into this
        // method does not run them twice.
        c->_awoken = true;
        c->Awake();
        // Awake may have disabled, deactivated or destroyed the component; OnEnable then has to
        // stay out.
        if (!c->isActiveAndEnabled() || c->isDestroying())
            return;
    }
    if (!c->_enableCalled) {
        c->_enableCalled = true;
        c->OnEnable();
    }
}

void Scene::CallDisable(Component *c) {
    // OnDisable runs only to match an earlier OnEnable, so a component that was never enabled gets
    // neither.
    if (c->_enableCalled) {
        c->_enableCalled = false;
        c->OnDisable();
    }
}

void Scene::UpdateActiveInHierarchy(GameObject *go) {
    Transform *parent = go->_transform->_parent;
    // An object is active only if its own flag and its whole parent chain are; switching on a
    // child under an inactive parent changes nothing here and calls nothing.
    bool should = go->_activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
    if (go->_activeInHierarchy == should)
        return;
    go->_activeInHierarchy = should;
    // Index walks: callbacks may add components or children.
    for (size_t i = 1; i < go->_components.size(); ++i) {
        // A callback switched this object back, and the nested call has already walked it with the
        // new state, so this walk is out of date and stops.
        if (go->_activeInHierarchy != should)
            return;
        Component *c = go->_components[i].get();
        if (c->isDestroying())
            continue;
        if (should) {
            if (c->_enabled)
                CallEnable(c);
            else if (!c->_awoken) {
                // A disabled component still wakes the first time its object becomes active, but
                // gets no OnEnable.
                c->_awoken = true;
                c->Awake();
            }
        } else {
            CallDisable(c);
            _sequences.StopAll(*c);
        }
    }
    // A copy, because callbacks may reparent children; each one is checked below to still belong
    // here.
    std::vector<Transform *> children = go->_transform->_children.items();
    for (Transform *child : children) {
        if (go->_activeInHierarchy != should)
            return;
        if (child->_parent == go->_transform && !child->gameObject()->isDestroying())
            UpdateActiveInHierarchy(child->gameObject());
    }
}

void Scene::RunStarts() {
    if (_startQueue.empty())
        return;
    BusyScope busy(_busyDepth);
    std::vector<Component *> ready;
    // The queue is taken out whole, so components registered during a Start land in the fresh
    // queue and wait for the next call.
    std::vector<Component *> queue = std::move(_startQueue);
    _startQueue.clear();
    for (Component *c : queue) {
        if (!c)
            continue;
        if (c->isActiveAndEnabled() && !c->isDestroying())
            ready.push_back(c);
        else
            QueueStart(c);
    }
    std::stable_sort(ready.begin(), ready.end(), RunsBefore);
    std::vector<Component *> started;
    for (Component *c : ready) {
        if (!c->isActiveAndEnabled() || c->isDestroying()) {
            // Deactivated by an earlier Start: wait for the next activation.
            QueueStart(c);
            continue;
        }
        // Cleared before Start, so that removing the component later does not look for it in the
        // queue.
        c->_inStartQueue = false;
        c->_started = true;
        c->Start();
        if (c->_callbacks & (kCallbackUpdate | kCallbackLateUpdate))
            started.push_back(c);
    }
    if (started.empty())
        return;
    // RunsBefore reads through both pointers, so the null holes must go before the merge.
    if (_updateListHasHoles) {
        std::erase(_updateList, nullptr);
        _updateListHasHoles = false;
    }
    std::vector<Component *> merged;
    merged.reserve(_updateList.size() + started.size());
    // Both lists are already in RunsBefore order, so a merge is enough: orders 0 and 10 joined by
    // a new 5 give 0, 5, 10.
    std::merge(_updateList.begin(), _updateList.end(), started.begin(), started.end(), std::back_inserter(merged),
               RunsBefore);
    _updateList = std::move(merged);
    // The merge shifts entries, and removal blanks the slot named by _updateIndex, so each index
    // is written again.
    for (size_t i = 0; i < _updateList.size(); ++i) {
        _updateList[i]->_updateIndex = i;
        _updateList[i]->_inUpdateList = true;
    }
}

void Scene::RunUpdates() {
    BusyScope busy(_busyDepth);
    const size_t n = _updateList.size();
    for (size_t i = 0; i < n; ++i) {
        Component *c = _updateList[i];
        // The list also holds components that only have LateUpdate, and disabled ones stay in it,
        // so both are tested at each call. Null entries are removed components.
        if (c && (c->_callbacks & kCallbackUpdate) && c->_enabled && c->_gameObject->_activeInHierarchy && !c->isDestroying())
            c->Update();
    }
}

void Scene::RunLateUpdates() {
    BusyScope busy(_busyDepth);
    const size_t n = _updateList.size();
    for (size_t i = 0; i < n; ++i) {
        Component *c = _updateList[i];
        if (c && (c->_callbacks & kCallbackLateUpdate) && c->_enabled && c->_gameObject->_activeInHierarchy &&
            !c->isDestroying())
            c->LateUpdate();
    }
}

std::vector<Handle<Component>> Scene::ActiveComponentsInOrder() const {
    std::vector<Component *> all;
    for (const auto &go : _objects)
        if (go->_activeInHierarchy && !go->isDestroying())
            for (size_t i = 1; i < go->_components.size(); ++i)
                all.push_back(go->_components[i].get());
    // _objects loses its creation order when DestroyNow fills gaps from the back, so the order is
    // rebuilt here. Disabled components on active objects are included.
    std::sort(all.begin(), all.end(), RunsBefore);
    return std::vector<Handle<Component>>(all.begin(), all.end());
}

void Scene::RunApplicationQuit() {
    for (const Handle<Component> &c : ActiveComponentsInOrder())
        if (Component *alive = c.Get())
            alive->OnApplicationQuit();
}

void Scene::RunApplicationFocus(bool hasFocus) {
    // Held by handle: a handler may open a view or remove an entity.
    for (const Handle<Component> &c : ActiveComponentsInOrder())
        if (Component *alive = c.Get())
            alive->OnApplicationFocus(hasFocus);
}

void Scene::Destroy(Object *object, float delaySeconds) {
    // Marked objects are turned away, so nothing enters the destroy queue twice.
    if (!object || object->_destroying)
        return;
    if (delaySeconds > 0.0f) {
        // The target is not marked yet and stays in normal use; the handle reads null if it dies
        // sooner. At time 10 a delay of 2 falls due at the first flush at 12 or later.
        _delayedDestroys.push_back({Handle<Object>(object), _time.timeAsDouble() + delaySeconds});
        return;
    }
    if (auto *t = dynamic_cast<Transform *>(object)) {
        // A transform cannot go alone, so its whole object is destroyed.
        Destroy(t->gameObject());
        return;
    }
    if (auto *go = dynamic_cast<GameObject *>(object)) {
        // Borrowed, so a flush of many objects allocates no list per object.
        std::vector<GameObject *> subtree = std::move(_subtreeScratch);
        subtree.clear();
        CollectSubtree(go, subtree);
        // Everything below is marked at once so that isDestroying holds for it right away, but
        // only the top object is queued, since DestroyNow collects the subtree again.
        for (GameObject *o : subtree) {
            o->_destroying = true;
            for (const auto &c : o->_components)
                c->_destroying = true;
        }
        _subtreeScratch = std::move(subtree);
    } else {
        object->_destroying = true;
    }
    _destroyQueue.push_back(Handle<Object>(object));
}

void Scene::CollectSubtree(GameObject *go, std::vector<GameObject *> &out) {
    // Parents are listed before their children; DestroyNow relies on this when it walks the list
    // backwards.
    out.push_back(go);
    for (Transform *child : go->_transform->_children.items())
        CollectSubtree(child->gameObject(), out);
}

void Scene::FlushDestroyed() {
    {
        // This scope must end before the test below, or the depth would never be zero there and
        // the pending Clear would not run.
        BusyScope busy(_busyDepth);
        FlushQueues();
    }
    // _clearing keeps Clear, which calls this method, from starting itself again. The full Clear
    // also takes roots created since it was asked for.
    if (_clearPending && !_clearing && _busyDepth == 0 && !_sequences.resuming())
        Clear();
}

void Scene::FlushQueues() {
    if (!_delayedDestroys.empty()) {
        double now = _time.timeAsDouble();
        std::vector<Object *> due;
        std::erase_if(_delayedDestroys, [&](const DelayedDestroy &d) {
            // While clearing, due times are ignored so that no delayed entry is left waiting.
            if (d.dueTime > now && !_clearing)
                return false;
            if (Object *o = d.target.Get())
                due.push_back(o);
            return true;
        });
        for (Object *o : due)
            Destroy(o);
    }
    for (int pass = 0; pass < kMaxDestroyPasses && !_destroyQueue.empty(); ++pass) {
        // Objects destroyed from OnDestroy go into the emptied queue and are handled in the next
        // pass.
        std::vector<Handle<Object>> queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (const Handle<Object> &h : queue) {
            Object *o = h.Get();
            // The object was already freed along with a parent earlier in the list.
            if (!o)
                continue;
            if (auto *go = dynamic_cast<GameObject *>(o))
                DestroyNow(go);
            else if (auto *c = dynamic_cast<Component *>(o))
                RemoveComponentNow(c);
        }
    }
    if (!_destroyQueue.empty())
        Log::Error("Destruction did not settle: objects destroyed from OnDestroy kept adding more");
    if (_updateListHasHoles) {
        std::erase(_updateList, nullptr);
        for (size_t i = 0; i < _updateList.size(); ++i)
            _updateList[i]->_updateIndex = i;
        _updateListHasHoles = false;
    }
}

void Scene::DestroyNow(GameObject *go) {
    std::vector<GameObject *> subtree = std::move(_subtreeScratch);
    subtree.clear();
    CollectSubtree(go, subtree);
    // The whole subtree is disabled before the first OnDestroy, so no OnDestroy here runs ahead of
    // a sibling's or child's OnDisable.
    for (GameObject *o : subtree)
        for (size_t i = 1; i < o->_components.size(); ++i)
            CallDisable(o->_components[i].get());
    for (GameObject *o : subtree) {
        o->_activeInHierarchy = false;
        for (size_t i = 1; i < o->_components.size(); ++i) {
            Component *c = o->_components[i].get();
            _sequences.StopAll(*c);
            // A component that never woke gets no OnDestroy.
            if (c->_awoken)
                c->OnDestroy();
        }
    }
    // Callbacks may have added children to the dying objects; they go with them.
    subtree.clear();
    CollectSubtree(go, subtree);
    go->_transform->DetachFromParent(true);
    // Backwards frees children before parents: A with children B and D, and C under B, is
    // collected as A, B, C, D and freed as D, C, B, A.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject *o = *it;
        // OnDestroy may have started new sequences on the dying components, so they are stopped
        // once more.
        for (size_t i = 1; i < o->_components.size(); ++i)
            _sequences.StopAll(*o->_components[i]);
        while (!o->_components.empty()) {
            Component *c = o->_components.back().get();
            UnqueueStart(c);
            if (c->_inUpdateList) {
                // Blanked, not erased, to keep the other components' _updateIndex right until the
                // holes are closed in one go.
                _updateList[c->_updateIndex] = nullptr;
                _updateListHasHoles = true;
            }
            // Out of the list first, so its destructor finds no kept answer naming it.
            std::unique_ptr<Component> dying = std::move(o->_components.back());
            o->_components.pop_back();
            o->ForgetLookups();
        }
        size_t index = o->_sceneIndex;
        assert(_objects[index].get() == o);
        // The last object moves into the gap, which frees this one: removing index 1 of 5 puts
        // object 4 at 1. The last object itself needs no move and is freed by the pop.
        if (index + 1 != _objects.size()) {
            _objects[index] = std::move(_objects.back());
            _objects[index]->_sceneIndex = index;
        }
        _objects.pop_back();
    }
    _subtreeScratch = std::move(subtree);
}

// Follows the order of DestroyNow for a single component: disable, stop sequences, OnDestroy, stop
// again, unlink, free.
void Scene::RemoveComponentNow(Component *c) {
    GameObject *go = c->_gameObject;
    CallDisable(c);
    _sequences.StopAll(*c);
    if (c->_awoken)
        c->OnDestroy();
    _sequences.StopAll(*c);
    UnqueueStart(c);
    if (c->_inUpdateList) {
        _updateList[c->_updateIndex] = nullptr;
        _updateListHasHoles = true;
    }
    auto &list = go->_components;
    // Searched for after the callbacks, which may have changed the list.
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            std::unique_ptr<Component> dying = std::move(*it);
            list.erase(it);
            go->ForgetLookups();
            break;
        }
}

void Scene::Clear() {
    // Called from a sequence body or a callback, the objects it would free are still running:
    // they are marked now and freed at the frame's flush point.
    if (_busyDepth > 0 || _sequences.resuming()) {
        // Makes FlushDestroyed call Clear again once no callback step or sequence is on the stack.
        _clearPending = true;
        std::vector<Transform *> roots = _roots.items();
        for (Transform *t : roots)
            Destroy(t->gameObject());
        return;
    }
    _clearing = true;
    // OnDestroy may create new roots, so this repeats until none are left or the pass limit is
    // reached.
    for (int pass = 0; pass < kMaxDestroyPasses && !_roots.empty(); ++pass) {
        std::vector<Transform *> roots = _roots.items();
        for (Transform *t : roots)
            Destroy(t->gameObject());
        FlushDestroyed();
    }
    _sequences.StopEverything();
    _delayedDestroys.clear();
    _clearing = false;
    _clearPending = false;
}

GameObject *Scene::Find(std::string_view name) const { return FindImpl(name, false); }

GameObject *Scene::FindIncludingInactive(std::string_view name) const { return FindImpl(name, true); }

GameObject *Scene::FindImpl(std::string_view name, bool includeInactive) const {
    size_t slash = name.find('/');
    // Without a slash this is the whole name. "Shop/Panel/Buy" looks for an object "Shop" anywhere
    // in the scene, then passes "Panel/Buy" to its transform.
    std::string_view first = name.substr(0, slash);
    GameObject *found = nullptr;
    for (Transform *root : _roots.items()) {
        root->gameObject()->Walk(includeInactive, [&](const GameObject *go) {
            if (go->name() == first && !go->isDestroying()) {
                found = const_cast<GameObject *>(go);
                return false;
            }
            return true;
        });
        if (found)
            break;
    }
    if (!found || slash == std::string_view::npos)
        return found;
    // Only the first match of the leading name is tried; if the rest of the path is not found
    // under it, the result is null even when another object has the same name.
    Transform *t = found->transform()->Find(name.substr(slash + 1));
    if (!t || (!includeInactive && !t->gameObject()->activeInHierarchy()))
        return nullptr;
    return t->gameObject();
}

}  // namespace engine
