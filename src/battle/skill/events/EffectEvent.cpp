/*
 * Spawns a timed effect at a caster socket when the caster's mirroring matches the record.
 * OnEventStart makes the orientation choice and PlayEffect fills a pooled model, which the entity
 * manager turns into an entity. The caster handle is resolved again in PlayEffect, so that method
 * also copes with a caster that has gone.
 */
#include "battle/skill/events/EffectEvent.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/EffectModelPool.h"
#include "battle/manager/EntityManager.h"
#include "data/EffectSkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kEffectSeconds = 10.0f;

} // namespace

void EffectEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster || !model)
        return;
    auto record = Record<EffectSkillEventModel>();
    engine::SpriteRenderer *sprite = caster->spriteRenderer.Get();
    // A caster without a sprite counts as unmirrored, so it shows types 0 and 2.
    bool mirrored = sprite && sprite->flipX;
    // Type 0 shows either way, 1 needs flipX set, 2 needs it clear; other values show nothing.
    bool show = record->orientationType == 0 || (record->orientationType == 1 && mirrored) ||
                (record->orientationType == 2 && !mirrored);
    if (show)
        PlayEffect(*record);
}

void EffectEvent::PlayEffect(const EffectSkillEventModel &record) {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!caster || !entities)
        return;
    engine::GameObject *socket = caster->GetSocket(record.socket);
    std::shared_ptr<EffectModel> effect = EffectModelPool::GetInstance().Pop();
    effect->play = true;
    effect->push = true;
    effect->isOnSocket = true;
    effect->path = record.effectName;
    // A missing socket leaves the effect without a target to sit on.
    effect->target = socket ? socket->transform() : nullptr;
    effect->duration = kEffectSeconds;
    effect->id = entities->CreateID();
    if (EffectEntity *spawned = entities->OnSpawn<EffectEntity>(effect))
        spawned->transform()->SetPosition(caster->GetSocketPosition(record.socket));
}
