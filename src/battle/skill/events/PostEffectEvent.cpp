/*
 * Runs the motion-blur post effect and freezes the other entities around it. OnEventStart sets up
 * the blur, freezes the others, then starts StartAnimationCor on Main, which later lifts the
 * freeze. Freeze and release use a reason built from the same caster id, so the two must stay
 * matched. Other post types do nothing.
 */
#include "battle/skill/events/PostEffectEvent.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "data/PostEffectSkillEventModel.h"
#include "effects/MotionBlurEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

void PostEffectEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster || !model)
        return;
    auto record = Record<PostEffectSkillEventModel>();
    if (record->postType != PostType::motionBlur)
        return;
    engine::Camera *camera = engine::Camera::main();
    // Without a camera or blur component the freeze still runs, timed by the record's duration.
    MotionBlurEffects *blur = camera ? camera->gameObject()->GetComponent<MotionBlurEffects>() : nullptr;
    float duration = record->motionBlurDuration;
    if (blur) {
        engine::GameObject *body = caster->go.Get();
        // The centre and duration are set before the component is enabled, so it starts with this
        // firing's values.
        blur->ob = body ? body->transform() : caster->transform();
        blur->duration = duration;
        blur->SetEnabled(true);
    }
    if (EntityManager *entities = Main::GetEntityManager())
        entities->StopOthersAnimationWithoutEntity(caster, FreezeReason::PostEffect(caster->id()));
    // The id travels beside the handle because the handle may no longer resolve when the release
    // needs it.
    mainhost::Start(StartAnimationCor(caster, caster->id(), blur, duration), *caster);
}

engine::Sequence PostEffectEvent::StartAnimationCor(engine::Handle<CharacterEntity> caster, int64_t casterId,
                                                    engine::Handle<MotionBlurEffects> blur, float duration) {
    // The hold as the component reads it back.
    if (MotionBlurEffects *b = blur.Get())
        duration = b->duration;
    co_await engine::WaitSeconds(duration);
    // Kept: the others stay frozen as long again, paused frames not counted, as designed.
    float counted = 0.0f;
    // With a duration of 0.5 the release comes after about 1 second, later if the game is paused
    // during this half.
    while (counted < duration) {
        co_await engine::NextFrame{};
        MyGameManager *game = Main::GetGameManager();
        if (!game || !game->isPause())
            counted += engine::Engine::Current().time().deltaTime();
    }
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        co_return;
    // A caster gone meanwhile still releases everyone it froze.
    entities->StartOthersAnimationWithoutEntity(caster.Get(), FreezeReason::PostEffect(casterId));
}
