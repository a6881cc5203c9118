/*
 * Forwards a component's queries to its game object and its sequence calls to the scene's
 * scheduler. Most of these need the component to be attached already; isActiveAndEnabled,
 * SetEnabled and typeName also cope with one that is not.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// typeName returns a reference, so the empty result needs a string that outlives the call.
const std::string kNoTypeName;

}  // namespace

Transform *Component::transform() const { return _gameObject->transform(); }

Scene &Component::scene() const { return _gameObject->scene(); }

const std::string &Component::name() const { return _gameObject->name(); }

const std::string &Component::typeName() const { return _typeName ? *_typeName : kNoTypeName; }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    // A Transform cannot be switched, and setting the current state again triggers no callback.
    if (_enabled == enabled || dynamic_cast<Transform *>(this))
        return;
    // The flag is stored even while the object is inactive or being destroyed; just the callback
    // is skipped then.
    _enabled = enabled;
    if (!_gameObject || !_gameObject->activeInHierarchy() || isDestroying())
        return;
    if (enabled)
        scene().CallEnable(this);
    else
        scene().CallDisable(this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return scene().sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(const SequenceHandle &handle) {
    if (handle.state())
        scene().sequences().Stop(handle.state());
}

void Component::StopAllSequences() { scene().sequences().StopAll(*this); }

}  // namespace engine
