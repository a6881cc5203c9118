/*
 * Keeps an object's component list and its own active flag, and answers hierarchy questions
 * through the transform. The transform must be attached first, before other components and before
 * the parent and child calls, which go straight through it. The scene is told of new components
 * and of changes to the active flag.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(Scene &scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

int GameObject::childCount() const { return _transform->childCount(); }

GameObject *GameObject::child(int index) const {
    Transform *t = _transform->GetChild(index);
    return t ? t->gameObject() : nullptr;
}

GameObject *GameObject::parent() const {
    Transform *p = _transform->parent();
    return p ? p->gameObject() : nullptr;
}

void GameObject::ForgetLookups() const {
    for (Lookup &l : _lookups)
        l = Lookup{};
}

void GameObject::AttachTransform(std::unique_ptr<Transform> transform) {
    assert(_components.empty());
    transform->_gameObject = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
    ForgetLookups();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    // An object being destroyed records the flag but leaves the hierarchy state alone.
    if (!isDestroying())
        _scene->UpdateActiveInHierarchy(this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer index out of range on " + _name + ": " + std::to_string(layer));
        return;
    }
    _layer = layer;
}

Component *GameObject::AddComponent(std::unique_ptr<Component> component, uint32_t callbacks, const std::string *typeName) {
    Component *raw = component.get();
    raw->_gameObject = this;
    raw->_callbacks = callbacks;
    // Only the pointer is kept, so the string must outlive the component.
    raw->_typeName = typeName;
    _components.push_back(std::move(component));
    // Must come before Awake: a kept "none" answer would otherwise hide the new component from
    // GetComponent.
    ForgetLookups();
    _scene->RegisterComponent(raw);
    if (_activeInHierarchy && !isDestroying()) {
        raw->_awoken = true;
        raw->Awake();
        // Awake can disable or destroy the component or deactivate the object, so all three are
        // tested after it and before enabling.
        if (raw->_enabled && !raw->isDestroying() && _activeInHierarchy)
            _scene->CallEnable(raw);
    }
    return raw;
}

}  // namespace engine
