#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

// Which callbacks a component type overrides, so the scene only calls those.
enum ComponentCallback : uint32_t {
    kCallbackStart = 1u << 0,
    kCallbackUpdate = 1u << 1,
    kCallbackLateUpdate = 1u << 2,
};

// Base of all behaviour attached to scene objects. The scene calls the lifecycle callbacks in this
// order: Awake (when created in, or first activated with, an active object), OnEnable, Start (once,
// before the first Update), Update and LateUpdate each frame, OnDisable, OnDestroy; OnApplicationQuit
// when the application quits. Callbacks are public so the scene can tell which ones a type overrides.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject *gameObject() const { return _gameObject; }
    Transform *transform() const;
    Scene &scene() const;
    const std::string &name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lower runs earlier, in Start, Update and LateUpdate alike; ties keep creation order.
    virtual int ExecutionOrder() const { return 0; }
    // The registered type name, for templates and logs ("" for unregistered types).
    const std::string &typeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // The window gained or lost the input focus.
    virtual void OnApplicationFocus(bool) {}

    // Timed sequences hosted by this component. They start at once (the body runs up to its
    // first wait inside this call) and end when the host's object is deactivated or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(const SequenceHandle &handle);
    void StopAllSequences();

    template <class T>
    T *GetComponent() const;
    template <class T>
    T *GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T *GetComponentInParent(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Instantiator;
    friend class SequenceScheduler;
    GameObject *_gameObject = nullptr;
    const std::string *_typeName = nullptr;
    uint64_t _creationIndex = 0;
    size_t _updateIndex = 0;
    size_t _startIndex = 0;
    int _executionOrder = 0;
    uint32_t _callbacks = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _inStartQueue = false;
    bool _inUpdateList = false;
    // The unfinished sequences hosted here (the scheduler keeps it), so that stopping them costs
    // what this component owns.
    std::vector<SequenceState *> _sequenceStates;
};

// The callbacks that T overrides, computed from its member function types.
template <class T>
constexpr uint32_t CallbacksOf() {
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>)
        mask |= kCallbackStart;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        mask |= kCallbackUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        mask |= kCallbackLateUpdate;
    return mask;
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T *Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T *Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T *Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
