#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class CharacterEntity;
class SkillAnimationResourceModel;
class SkillObject;

// One animation step of a skill: it switches the caster to its clip, may slide the caster along
// its curve, and calls its callback once the clip has played. Owned by its SkillObject.
class SkillAnimation {
public:
    // The caster's body only slides while it stays strictly inside these x bounds.
    static constexpr float kSlideBound = 8.0f;

    void OnInit(const SkillAnimationResourceModel &animationModel, CharacterEntity *entity);
    void StartAnimation(std::function<void()> callback);
    // Counts time only once the caster's animator shows the step's clip; ends the step when the
    // clip reads normalised time 1 or more, never on the first counted frame.
    void OnUpdate(float deltaTime);
    const SkillAnimationResourceModel &GetModel() const { return *_animationModel; }

    SkillObject *skillObject = nullptr;
    std::function<void()> animationFinishCallback;

private:
    const SkillAnimationResourceModel *_animationModel = nullptr;
    engine::Handle<CharacterEntity> _entity;
    float _timeTemp = 0.0f;
    engine::Vector3 _originalPosition;
};
