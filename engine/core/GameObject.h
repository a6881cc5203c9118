#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

// A scene object: a name, an active flag, a layer, a transform and an ordered list of components.
// The scene owns every object; destroy one with Scene::Destroy (deferred to the end of the frame).
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string &name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string &tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Layers are indices 0 to 31; Layers names them.
    int layer() const { return _layer; }
    void SetLayer(int layer);

    Transform *transform() const { return _transform; }
    Scene &scene() const { return *_scene; }

    // Adds a component; its Awake and OnEnable run inside this call when the object is active.
    template <class T, class... Args>
    T *AddComponent(Args &&...args);
    // For components made by a factory (templates); callbacks as for AddComponent.
    Component *AddComponent(std::unique_ptr<Component> component, uint32_t callbacks, const std::string *typeName);

    // The first live component of type T. Answers are kept per type (see Lookup), so asking
    // again costs a few compares until a component is added or removed.
    template <class T>
    T *GetComponent() const;
    template <class T>
    std::vector<T *> GetComponents() const;
    // Depth-first, this object first, children in order.
    template <class T>
    T *GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T *> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T>
    T *GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>> &components() const { return _components; }

    // Hierarchy in object terms (the transform holds the same links).
    int childCount() const;
    GameObject *child(int index) const;
    GameObject *parent() const;

private:
    friend class Scene;
    friend class Transform;
    friend class Instantiator;
    GameObject(Scene &scene, std::string name);
    void AttachTransform(std::unique_ptr<Transform> transform);
    // Walks this object and its descendants depth-first; f returns false to stop.
    template <class F>
    bool Walk(bool includeInactive, F &&f) const;
    // Called whenever _components grows or shrinks.
    void ForgetLookups() const;

    // One kept answer of GetComponent<T>: the component (null for none) and its T pointer. Only
    // live answers are kept; a kept component that is destroying since is looked up anew, and
    // adding or removing a component forgets every answer.
    struct Lookup {
        const void *type = nullptr;
        Component *component = nullptr;
        void *found = nullptr;
    };
    static constexpr size_t kLookupSlots = 8;
    template <class T>
    static constexpr char kLookupKey = 0;

    Scene *_scene = nullptr;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    Transform *_transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    size_t _sceneIndex = 0;
    mutable Lookup _lookups[kLookupSlots];
    mutable uint8_t _nextLookup = 0;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T *GameObject::AddComponent(Args &&...args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "every object has exactly one transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T *raw = component.get();
    AddComponent(std::move(component), CallbacksOf<T>(), nullptr);
    return raw;
}

template <class T>
T *GameObject::GetComponent() const {
    const void *key = &kLookupKey<T>;
    Lookup *slot = nullptr;
    for (Lookup &l : _lookups)
        if (l.type == key) {
            if (!l.component || !l.component->isDestroying())
                return static_cast<T *>(l.found);
            slot = &l;
            break;
        }
    if (!slot) {
        slot = &_lookups[_nextLookup];
        _nextLookup = static_cast<uint8_t>((_nextLookup + 1) % kLookupSlots);
    }
    *slot = Lookup{key, nullptr, nullptr};
    for (const auto &c : _components)
        if (T *t = dynamic_cast<T *>(c.get()); t && !c->isDestroying()) {
            slot->component = c.get();
            slot->found = t;
            return t;
        }
    return nullptr;
}

template <class T>
std::vector<T *> GameObject::GetComponents() const {
    std::vector<T *> out;
    if (!GetComponent<T>())
        return out;
    for (const auto &c : _components)
        if (T *t = dynamic_cast<T *>(c.get()); t && !c->isDestroying())
            out.push_back(t);
    return out;
}

template <class F>
bool GameObject::Walk(bool includeInactive, F &&f) const {
    if (!includeInactive && !_activeInHierarchy)
        return true;
    if (!f(this))
        return false;
    for (int i = 0, n = childCount(); i < n; ++i)
        if (!child(i)->Walk(includeInactive, f))
            return false;
    return true;
}

template <class T>
T *GameObject::GetComponentInChildren(bool includeInactive) const {
    T *found = nullptr;
    Walk(includeInactive, [&](const GameObject *go) {
        found = go->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T *> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T *> out;
    Walk(includeInactive, [&](const GameObject *go) {
        for (T *t : go->GetComponents<T>())
            out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T *GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject *go = this; go; go = go->parent()) {
        if (!includeInactive && !go->activeInHierarchy())
            continue;
        if (T *found = go->GetComponent<T>())
            return found;
    }
    return nullptr;
}

}  // namespace engine
