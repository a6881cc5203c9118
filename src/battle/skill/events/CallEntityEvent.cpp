/*
 * Summons a helper or an enemy after a warning. OnEventStart fixes the point with SummonPoint and
 * starts AlertCor, which shows the alert, waits, and looks up caster and manager again before
 * spawning. A helper appears at the point; an enemy appears at the caster and MoveToSocket brings
 * it over. The point is computed once, so a target that moves during the warning does not shift
 * it.
 */
#include "battle/skill/events/CallEntityEvent.h"

#include <algorithm>
#include <string>

#include "app/Main.h"
#include "battle/entity/CallEntity.h"
#include "battle/entity/CallEntityModel.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/kindSupport.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/SkillObject.h"
#include "data/CallEntitySkillEventModel.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A caster without a sprite counts as not mirrored.
bool Mirrored(const CharacterEntity &caster) {
    const engine::SpriteRenderer *main = caster.spriteRenderer.Get();
    return main && main->flipX;
}

} // namespace

void CallEntityEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    std::shared_ptr<const CallEntitySkillEventModel> record = Record<CallEntitySkillEventModel>();
    // The id goes into the text for a missing enemy row; 0 stands for an event without a skill.
    SkillObject *owner = skill();
    engine::Vector3 point = SummonPoint(*record, *caster);
    mainhost::Start(AlertCor(record, caster, point, owner ? owner->skillId() : 0), *caster);
}

engine::Vector3 CallEntityEvent::SummonPoint(const CallEntitySkillEventModel &record, const CharacterEntity &caster) {
    switch (record.positionType) {
    case PositionType::staticPosition:
        return {record.xDistance, record.yDistance, 0.0f};
    case PositionType::target: {
        EntityManager *entities = Main::GetEntityManager();
        if (caster.isEnemy) {
            // With no hero the enemy summons where it stands.
            CharacterEntity *hero = entities ? entities->playerEntity.Get() : nullptr;
            return hero ? hero->GetPosition() : caster.GetPosition();
        }
        SelfTeamManager *team = Main::GetSelfTeamManager();
        CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr;
        // The summon goes half a unit to the lower-x side of the entity found nearest to the
        // crystal: one at x = 3 gives x = 2.5. With no crystal or nothing found, it goes one unit
        // to the higher-x side of the caster.
        if (entities && crystal)
            if (auto nearest = entities->GetNearestTargets(crystal, 100.0f, 1, false); nearest && !nearest->empty())
                return nearest->front()->GetPosition() + engine::Vector3(-0.5f, 0, 0);
        return caster.GetPosition() + engine::Vector3(1, 0, 0);
    }
    case PositionType::socket: {
        engine::Vector3 at = caster.GetSocketPosition(record.socketId);
        bool mirrored = Mirrored(caster);
        // An enemy's offset is negated when its sprite is not flipped, an own character's when it
        // is. With xDistance 2, an unflipped enemy gets -2 and an unflipped own character 2.
        bool negate = caster.isEnemy ? !mirrored : mirrored;
        float x = negate ? -record.xDistance : record.xDistance;
        return at + engine::Vector3(x, record.yDistance, 0.0f);
    }
    default:
        return engine::Vector3::Zero();
    }
}

// Record, handle and point are taken by value because the sequence outlives the call that started
// it.
engine::Sequence CallEntityEvent::AlertCor(std::shared_ptr<const CallEntitySkillEventModel> model,
                                           engine::Handle<CharacterEntity> caster, engine::Vector3 point, int skillId) {
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        co_return;
    if (!model->alertArea.empty())
        if (std::shared_ptr<EffectModel> alert = EffectEntity::NewRecord(model->alertArea, model->alertDuration, false))
            if (EffectEntity *effect = entities->OnSpawn<EffectEntity>(alert))
                effect->transform()->SetPosition(point);
    // Runs even when no alert was shown, so an empty alertArea still delays the summon.
    co_await engine::WaitSeconds(model->alertDuration);
    CharacterEntity *self = caster.Get();
    entities = Main::GetEntityManager();
    if (!self || !entities)
        co_return;
    if (model->isEnemy) {
        const EnemyLevelPropertyConfig *row = EnemyEntity::RowFor(
            model->enemyType, "summon of skill " + std::to_string(skillId) + ", nothing is spawned");
        if (!row)
            co_return;
        EntityModel spawn;
        spawn.id = entities->CreateID();
        spawn.position = self->GetPosition();
        spawn.path = row->path;
        spawn.delayTime = kEnemyDelay;
        EnemyEntity::KindFields fields;
        fields.type = model->enemyType;
        fields.jingshi = model->jingshi;
        fields.isCall = true;
        fields.duration = model->duration;
        auto *summoner = dynamic_cast<EnemyEntity *>(self);
        // The new enemy takes its summoner's round, or 0 when the caster is not an EnemyEntity.
        fields.round = summoner ? summoner->round : 0;
        fields.owner = caster;
        // Read before the move below gives spawn away; it is the key in the caster's list.
        int64_t id = spawn.id;
        EnemyEntity *enemy = EnemyEntity::Spawn(std::move(spawn), fields);
        if (!enemy)
            co_return;
        self->callEntityList[static_cast<int32_t>(id)] = engine::Handle<CharacterEntity>(enemy);
        if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
            enemies->AddEnemy(enemy);
        mainhost::Start(MoveToSocket(engine::Handle<EnemyEntity>(enemy), point, model->isMove), *self);
        co_return;
    }
    auto spawn = std::make_shared<CallEntityModel>();
    spawn->id = entities->CreateID();
    spawn->path = model->path;
    spawn->buffList = model->buffList;
    spawn->position = point;
    spawn->owner = caster;
    spawn->skillModel = model;
    // The callback captures by reference, so it must not run after this sequence has ended.
    CallEntity *summon = entities->OnSpawn<CallEntity>(std::shared_ptr<EntityModel>(spawn), [&](CallEntity &c) {
        c.owner = caster;
        c.isEnemy = model->isEnemy;
        c.characterInfo.canBeAttack = model->canBeAttack;
        c.duration = model->duration;
        c.dead_audio = model->dead_audio;
    });
    if (summon)
        self->AddCallEntity(model->indexInOwner, summon);
}

// Goes the share t of the way left, since from is the present position, and adds dt to y in the
// first half, subtracting it in the second. From (0, 0) to (4, 0) with t 0.25 and dt 0.02 the
// result is (1, 0.02). The clamp means that a point beyond the bounds is not reached.
engine::Vector3 CallEntityEvent::HopStep(const engine::Vector3 &from, const engine::Vector3 &point, float t, float dt) {
    engine::Vector3 q = engine::Vector3::Lerp(from, point, t);
    float y = t < 0.5f ? q.y + dt : q.y - dt;
    return {std::clamp(q.x, -kHopBoundX, kHopBoundX), std::clamp(y, -kHopBoundY, kHopBoundY), q.z};
}

engine::Sequence CallEntityEvent::MoveToSocket(engine::Handle<EnemyEntity> enemy, engine::Vector3 point, bool isMove) {
    float t = 0.0f;
    while (t < 1.0f) {
        EnemyEntity *e = enemy.Get();
        if (!e)
            co_return;
        // While the enemy is stopped or has no body yet, t stands still, so the hop is delayed and
        // not cut short.
        if (e->isStop() || !e->body()) {
            co_await engine::NextFrame{};
            continue;
        }
        if (!isMove) {
            co_await engine::WaitSeconds(kSettleSeconds);
            // The enemy or its body may have gone during the wait, hence the second lookup.
            if (EnemyEntity *settled = enemy.Get(); settled && settled->body())
                settled->body()->transform()->SetPosition(point);
            co_return;
        }
        float dt = kinds::FrameTime();
        e->body()->transform()->SetPosition(HopStep(e->GetPosition(), point, t, dt));
        // t adds up frame time, so the hop lasts about one second at any distance: some fifty
        // steps of 0.02.
        t += dt;
        co_await engine::NextFrame{};
    }
}
