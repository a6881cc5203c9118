/*
 * Plays one clip on the caster and follows it to its end. StartAnimation stores the callback,
 * switches the clip and notes where the caster stands; each OnUpdate then adds time, slides the
 * body from that spot and hands control back through the callback. OnInit must come first, because
 * StartAnimation reads the model it binds.
 */
#include "battle/skill/SkillAnimation.h"

#include <string_view>
#include <utility>

#include "battle/animation/StateController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/skill/SkillObject.h"
#include "data/SkillAnimationResourceModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void SkillAnimation::OnInit(const SkillAnimationResourceModel &animationModel, CharacterEntity *entity) {
    // Only the address is kept, so the model must outlive this step.
    _animationModel = &animationModel;
    _entity = entity;
}

void SkillAnimation::StartAnimation(std::function<void()> callback) {
    animationFinishCallback = std::move(callback);
    _timeTemp = 0.0f;
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    caster->AddAnimation(_animationModel->skillAnimationName, true);
    if (caster->stateController)
        caster->stateController->PlayAnimation(_animationModel->skillAnimationName, _animationModel->effectList);
    _originalPosition = caster->GetPosition();
}

void SkillAnimation::OnUpdate(float deltaTime) {
    CharacterEntity *caster = _entity.Get();
    engine::Animator *animator = caster ? caster->animator.Get() : nullptr;
    if (!animator)
        return;
    std::optional<engine::AnimatorClipInfo> clip = animator->GetCurrentClipInfo();
    if (!clip || !clip->clip)
        return;
    // The switch to the step's clip shows only after the next animation step.
    if (std::string_view(clip->clip->name).find("idle") != std::string_view::npos)
        return;
    _timeTemp += deltaTime;
    if (_timeTemp > deltaTime && animator->normalizedTime() >= 1.0f) {
        // Moved out before the call because the callback may start this step again and store a new
        // callback, which clearing afterwards would erase.
        std::function<void()> finished = std::move(animationFinishCallback);
        animationFinishCallback = nullptr;
        if (finished)
            finished();
        return;
    }
    const SkillAnimationResourceModel &step = *_animationModel;
    if (step.distance == 0.0f || !skillObject || !skillObject->needMove)
        return;
    engine::GameObject *body = caster->body();
    if (!body)
        return;
    engine::SpriteRenderer *sprite = caster->spriteRenderer.Get();
    engine::Vector3 direction(sprite && sprite->flipX ? -1.0f : 1.0f, 0, 0);
    // Measured from the starting position, so offsets do not add up over frames: a curve value of
    // 0.5 with distance 2 puts the body 1 unit to the right, or 1 to the left when the sprite is
    // flipped.
    engine::Vector3 next =
        _originalPosition + direction * (step.curve.Evaluate(_timeTemp / step.length) * step.distance);
    if (next.x > -kSlideBound && next.x < kSlideBound)
        body->transform()->SetPosition(next);
}
