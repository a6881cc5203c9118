#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/TransformList.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Time;
class Transform;

// Owns every scene object and runs the component callbacks. Objects are removed at one point of
// the frame (FlushDestroyed, the end), which is also where their sequences are cancelled and
// their handles go null. No loop here erases from the container it walks.
class Scene {
public:
    explicit Scene(Time &time);
    ~Scene();
    Scene(const Scene &) = delete;
    Scene &operator=(const Scene &) = delete;

    // A new active object at the origin, under parent (or at the root).
    GameObject *CreateObject(std::string name, Transform *parent = nullptr);
    // An object whose transform is of the derived type T (canvas rectangles, for example).
    template <class T>
    GameObject *CreateObjectWithTransform(std::string name, Transform *parent = nullptr);

    // Requests destruction at the end of the frame (or after delaySeconds of scaled time).
    // Destroying an object destroys its subtree; destroying a transform destroys its object.
    void Destroy(Object *object, float delaySeconds = 0.0f);
    // Frees what was requested, now. Called by the engine at the end of each frame.
    void FlushDestroyed();
    // Destroys every object now (shutdown and tests). Called from a sequence body or from a
    // component callback (Start, Update, LateUpdate, OnDestroy...), it marks every object as
    // destroying at once and frees them all at the next FlushDestroyed, the frame's end.
    void Clear();

    // The first active object with this name, searching root objects depth-first in order;
    // a name with slashes finds its first segment anywhere, then walks child names.
    GameObject *Find(std::string_view name) const;
    GameObject *FindIncludingInactive(std::string_view name) const;
    const std::vector<Transform *> &rootObjects() const { return _roots.items(); }
    size_t objectCount() const { return _objects.size(); }

    // Frame steps, in the order the engine calls them.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunApplicationQuit();
    void RunApplicationFocus(bool hasFocus);

    SequenceScheduler &sequences() { return _sequences; }
    Time &time() { return _time; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    friend class Instantiator;
    GameObject *NewObject(std::string name, Transform *parent, std::unique_ptr<Transform> transform);
    void RegisterComponent(Component *component);
    void QueueStart(Component *component);
    void UnqueueStart(Component *component);
    void AddRoot(Transform *t);
    void UpdateActiveInHierarchy(GameObject *go);
    void CallEnable(Component *c);
    void CallDisable(Component *c);
    void FlushQueues();
    void DestroyNow(GameObject *go);
    void CollectSubtree(GameObject *go, std::vector<GameObject *> &out);
    void RemoveComponentNow(Component *c);
    GameObject *FindImpl(std::string_view name, bool includeInactive) const;
    static bool RunsBefore(const Component *a, const Component *b);
    // The components of active objects in execution order, for the application-wide callbacks.
    std::vector<Handle<Component>> ActiveComponentsInOrder() const;

    struct DelayedDestroy {
        Handle<Object> target;
        double dueTime = 0.0;
    };

    Time &_time;
    SequenceScheduler _sequences;
    std::vector<std::unique_ptr<GameObject>> _objects;
    TransformList _roots;
    // Components waiting for their first Start (kept while inactive).
    std::vector<Component *> _startQueue;
    // Components with Update or LateUpdate, sorted by (ExecutionOrder, creation); null = removed.
    std::vector<Component *> _updateList;
    bool _updateListHasHoles = false;
    std::vector<Handle<Object>> _destroyQueue;
    std::vector<GameObject *> _subtreeScratch;
    std::vector<DelayedDestroy> _delayedDestroys;
    uint64_t _nextCreationIndex = 1;
    bool _clearing = false;
    bool _clearPending = false;
    // Depth of the scene's callback steps (starts, updates, late updates, the flush) on the stack.
    int _busyDepth = 0;
};

template <class T>
GameObject *Scene::CreateObjectWithTransform(std::string name, Transform *parent) {
    return NewObject(std::move(name), parent, std::make_unique<T>());
}

}  // namespace engine
