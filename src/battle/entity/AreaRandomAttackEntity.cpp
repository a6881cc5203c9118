/*
 * Makes timed strikes at random points of a field rectangle until the event's duration runs out.
 * Update counts the total time and the wait for the next strike, and Strike moves the holder,
 * spawns the effect and runs the inherited round search, which comes back through SelectTargets to
 * Beat. The holder's position is the state these steps share, so it has to be set before the
 * effect and the search.
 */
#include "battle/entity/AreaRandomAttackEntity.h"

#include "app/Main.h"
#include "battle/entity/AraEntityModel.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/manager/EntityManager.h"
#include "data/AreaRandomAttackSkillEventModel.h"
#include "data/HitAmountsInfo.h"
#include "data/RoundShape.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

// The record's fields are read before the model is moved into the base call. A missing event
// record is just logged here; LoadFinish then clears the entity.
void AreaRandomAttackEntity::OnInit(std::shared_ptr<EntityModel> model) {
    if (auto *record = dynamic_cast<AraEntityModel *>(model.get())) {
        _eventModel = record->attackSkillEventModel;
        TakeOwner(record->owner.Get());
    }
    if (!_eventModel)
        engine::Log::Error("AreaRandomAttackEntity spawned without its event record");
    BaseStageEntity::OnInit(std::move(model));
}

void AreaRandomAttackEntity::LoadFinish() {
    // Detached first, so the origin and the later strike points are field coordinates, not offsets
    // from a parent.
    transform()->SetParent(nullptr);
    transform()->SetPosition(engine::Vector3::Zero());
    transform()->SetRotation(engine::Quaternion::Identity());
    IsLoadFinish = true;
    gameObject()->SetName("AreaRandomAttackEntity");
    if (!_eventModel)
        Clear();
}

void AreaRandomAttackEntity::Update() {
    BaseEntity::Update();
    if (!IsLoadFinish || isStop() || isCleared() || !_eventModel)
        return;
    float dt = engine::Engine::Current().time().deltaTime();
    _tick += dt;
    // Tested before the strike timer, so the frame that passes the duration ends the attack
    // without another strike.
    if (_tick > _eventModel->duration) {
        Clear();
        return;
    }
    // The wait starts at 0, so the first frame with a positive time step makes it negative and
    // strikes.
    _currentDuration -= dt;
    if (_currentDuration < 0.0f)
        Strike();
}

void AreaRandomAttackEntity::Strike() {
    const AreaRandomAttackSkillEventModel &event = *_eventModel;
    engine::Random &random = engine::Engine::Current().random();
    float x = random.Range(event.minX, event.maxX);
    float y = random.Range(event.minY, event.maxY);
    engine::Transform *holder = transform();
    holder->SetPosition({x, y, holder->position().z});
    std::shared_ptr<EffectModel> record =
        event.effectPath.empty() ? nullptr : EffectEntity::NewRecord(event.effectPath, kStrikeEffectSeconds, false);
    if (record) {
        record->target = holder;
        record->localPosition = engine::Vector3::Zero();
        if (EffectEntity *effect = Main::GetEntityManager()->OnSpawn<EffectEntity>(record)) {
            // Taken off the holder and placed again, so the effect stays at this point when the
            // next strike moves the holder.
            effect->transform()->SetParent(nullptr);
            effect->transform()->SetPosition(holder->position());
        }
    }
    ++_strikes;
    RoundShape area;
    area.radius = event.radius;
    HitAmountsInfo everybody;
    everybody.attackAmountsType = AttackAmountsType::all;
    FindTargetInRound(area, everybody);
    // The new wait replaces the old one, so time overrun by a long frame is not carried over.
    _currentDuration = random.Range(event.minDuration, event.maxDuration);
}

void AreaRandomAttackEntity::Beat(const CharacterList &targets) {
    if (!_eventModel)
        return;
    // Buffs are rolled for a victim that took damage; a hit worth 0 gives none.
    for (CharacterEntity *target : targets)
        if (Hurt(*target, &_eventModel->beatenInfo, &_eventModel->beatenEffectInfo, _eventModel->hitPercent) > 0)
            AddHitBuffs(*target, _eventModel->hitBuffIDList);
}
