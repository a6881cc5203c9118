/*
 * Loads animator controllers from .json and steps the registered animators with one shared frame
 * delta. The list holds plain pointers, and each animator stores its own slot index, so removal
 * needs no search. Removal leaves a null slot, which the next Animation call closes before it
 * steps anything.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/EngineContext.h"
#include "engine/assets/jsonText.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem::AnimationSystem(Time &time) : _time(time) {}

AnimationSystem *AnimationSystem::Current() {
    EngineContext *engine = EngineContext::CurrentOrNull();
    return engine ? engine->GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::RegisterAssetType(AssetStore &store) {
    store.RegisterType<AnimatorController>(
        {".json"},
        [](AssetStore &, const std::string &path, const std::filesystem::path &file) -> std::shared_ptr<Asset> {
            nlohmann::json json = ReadJsonFile(file, "Animator controller", path);
            if (json.is_discarded())
                return nullptr;
            return AnimatorController::Parse(json, path);
        });
}

void AnimationSystem::Add(Animator *animator) {
    // A repeated add is ignored; a second entry would step the animator twice per frame.
    if (animator->_inSystem)
        return;
    animator->_inSystem = true;
    animator->_systemIndex = _animators.size();
    _animators.push_back(animator);
}

void AnimationSystem::Remove(Animator *animator) {
    if (!animator->_inSystem)
        return;
    animator->_inSystem = false;
    if (animator->_systemIndex < _animators.size() && _animators[animator->_systemIndex] == animator) {
        // Erasing here would shift later animators while Animation may be walking the list, and
        // one would miss its step.
        _animators[animator->_systemIndex] = nullptr;
        _hasHoles = true;
    }
}

size_t AnimationSystem::animatorCount() const {
    return static_cast<size_t>(std::count_if(_animators.begin(), _animators.end(), [](Animator *a) { return a; }));
}

void AnimationSystem::Animation() {
    if (_hasHoles) {
        // Closing holes moves animators down, so their stored indices must be renumbered: in
        // [null, A, B], A goes from 1 to 0. Otherwise Remove would miss its slot and leave the
        // pointer behind.
        std::erase(_animators, nullptr);
        for (size_t i = 0; i < _animators.size(); ++i)
            _animators[i]->_systemIndex = i;
        _hasHoles = false;
    }
    float dt = _time.deltaTime();
    // Index walk: behaviours may enable animators (appended, stepped from the next frame) or disable them.
    const size_t n = _animators.size();
    for (size_t i = 0; i < n; ++i) {
        // Read from the list at each turn, since an earlier Step may have nulled this slot or made
        // the vector reallocate.
        Animator *a = _animators[i];
        if (a && a->isActiveAndEnabled() && !a->isDestroying())
            a->Step(dt);
    }
}

} // namespace engine
