/*
 * Collects components over a transform tree and copies objects under their original name. Both
 * collecting methods share one recursive template, so their order and null handling are the same.
 */
#include "effects/EffectTools.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace {

// Lists a parent before its children and finishes one child's branch before the next. Each object
// adds at most one component, and a null target leaves the list empty.
template <class T> void Collect(engine::Transform *t, std::vector<T *> &out) {
    if (!t)
        return;
    if (T *own = t->gameObject()->GetComponent<T>())
        out.push_back(own);
    for (int i = 0; i < t->childCount(); ++i)
        Collect(t->GetChild(i), out);
}

} // namespace

std::vector<engine::ParticleSystem *> EffectTools::GetParticalSystems(engine::Transform *target) {
    std::vector<engine::ParticleSystem *> out;
    Collect(target, out);
    return out;
}

std::vector<engine::Animator *> EffectTools::GetAnimators(engine::Transform *target) {
    std::vector<engine::Animator *> out;
    Collect(target, out);
    return out;
}

engine::GameObject *EffectTools::Instantiate(const engine::GameObject &go) {
    engine::GameObject *copy = engine::Engine::Current().Instantiate(go);
    // The copy can be null, in which case null is returned.
    if (copy)
        copy->SetName(go.name());
    return copy;
}
