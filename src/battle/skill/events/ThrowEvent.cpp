/*
 * Carries out a throw from aiming to landing. OnEventStart starts Throw on Main, which fixes the
 * end point, flies an effect along FlightPoint frame by frame, then calls BirthEnemy and finally
 * deals damage. The sequence holds the record by shared pointer and entities by handle, because
 * caster, target and projectile can each vanish between frames; handles are resolved again after
 * every wait. Losing the projectile only shortens the flight, and the landing steps still run.
 */
#include "battle/skill/events/ThrowEvent.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/SkillObject.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/ThrowSkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

using Handles = std::vector<engine::Handle<CharacterEntity>>;

// Height runs along z.
const engine::Vector3 kUp(0.0f, 0.0f, 1.0f);

// Keeps the handles that still resolve, in their old order. It does not look at hit points.
Handles Living(const Handles &list) {
    Handles out;
    for (const engine::Handle<CharacterEntity> &handle : list)
        if (handle.Get())
            out.push_back(handle);
    return out;
}

} // namespace

void ThrowEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    SkillObject *owner = skill();
    mainhost::Start(Throw(Record<ThrowSkillEventModel>(), caster, owner ? owner->skillId() : 0), *caster);
}

// Start and end must differ, since their distance d is a divisor. From (0, 0, 0) to (10, 0, 0),
// side is (0, -1, 0); curve values of 0.5 forward, 0.1 sideways and 0.2 up then give (5, -1, 2).
engine::Vector3 ThrowEvent::FlightPoint(const ThrowSkillEventModel &record, const engine::Vector3 &start,
                                        const engine::Vector3 &end, float u) {
    float d = engine::Vector3::Distance(start, end);
    engine::Vector3 dir = (end - start) / d;
    engine::Vector3 side = engine::Vector3::Cross(dir, kUp);
    return start + kUp * (record.curveZ.Evaluate(u) * d) + side * (record.curve.Evaluate(u) * d) +
           dir * (record.curveX.Evaluate(u) * d);
}

engine::Sequence ThrowEvent::Throw(std::shared_ptr<const ThrowSkillEventModel> record,
                                   engine::Handle<CharacterEntity> caster, int skillId) {
    CharacterEntity *self = caster.Get();
    EntityManager *entities = Main::GetEntityManager();
    SelfTeamManager *team = Main::GetSelfTeamManager();
    if (!self || !entities)
        co_return;
    engine::Random &random = engine::Engine::Current().random();
    // Stays at the origin for targetType 2 without a live target and for unlisted types.
    engine::Vector3 end = engine::Vector3::Zero();
    engine::Handle<CharacterEntity> target;
    // The end point is taken once, so the flight does not follow a target that moves, yet that
    // target is still the one hit on landing. The handle passed in must resolve.
    auto aim = [&end, &target](const engine::Handle<CharacterEntity> &at) {
        target = at;
        end = at->GetPosition();
    };
    switch (record->targetType) {
    case 0:
        // The box is in world coordinates here, while type 3 uses the same fields as an offset
        // from the thrower.
        end = {random.Range(record->xmin, record->xmax), random.Range(record->ymin, record->ymax),
               self->GetPosition().z};
        break;
    case 1: {
        Handles back = team ? Living(team->backList) : Handles{};
        if (back.empty())
            co_return;
        aim(back[static_cast<size_t>(random.Range(0, static_cast<int>(back.size())))]);
        break;
    }
    case 2:
        if (self->target.Get())
            aim(self->target);
        break;
    case 3:
        end = self->GetPosition() +
              engine::Vector3(random.Range(record->xmin, record->xmax), random.Range(record->ymin, record->ymax), 0.0f);
        break;
    case 4: {
        // Back-row members come first, then the front row, and xmin serves as an index into the
        // joined list. With two living in the back, an xmin of 2.7 truncates to 2 and picks the
        // first in front. Gone members are skipped, so later indices move down.
        Handles lines = team ? Living(team->backList) : Handles{};
        if (team)
            for (const engine::Handle<CharacterEntity> &handle : Living(team->frontList))
                lines.push_back(handle);
        int i = static_cast<int>(record->xmin);
        if (i < 0 || i >= static_cast<int>(lines.size()))
            co_return;
        aim(lines[static_cast<size_t>(i)]);
        break;
    }
    default:
        break;
    }
    // Leaving here skips the landing too: no enemy is spawned and no damage is dealt.
    if (record->effect.empty()) {
        engine::Log::Error("throw effect is null skill id : " + std::to_string(skillId));
        co_return;
    }
    engine::GameObject *socket = self->GetSocket(record->socket);
    const engine::Vector3 start = socket ? socket->transform()->position() : self->GetPosition();
    float distance = engine::Vector3::Distance(start, end);
    float flight = distance / record->speed;
    // The negated comparisons also catch NaN, which a plain "<= 0" would let through. A distance
    // of 12 at speed 6 gives a flight of 2 seconds; a zero speed or distance lands at once and
    // never reaches FlightPoint's division.
    if (!(record->speed > 0.0f) || !(distance > 0.0f) || !std::isfinite(flight)) {
        engine::Log::Warning("throw of skill " + std::to_string(skillId) + " has speed " +
                             std::to_string(record->speed) + " over a distance of " + std::to_string(distance) +
                             "; it lands at once");
        flight = 0.0f;
    }
    engine::Handle<EffectEntity> projectile;
    // The effect's lifetime includes the slack so that it does not run out before the flight does.
    if (flight > 0.0f)
        if (std::shared_ptr<EffectModel> model =
                EffectEntity::NewRecord(record->effect, flight + kProjectileSlack, true)) {
            model->target = socket ? socket->transform() : nullptr;
            projectile = entities->OnSpawn<EffectEntity>(model);
            if (EffectEntity *p = projectile.Get())
                p->transform()->SetPosition(start);
        }
    float elapsed = 0.0f;
    for (;;) {
        EffectEntity *p = projectile.Get();
        // Time starts with the body.
        if (p && !p->go) {
            co_await engine::NextFrame{};
            continue;
        }
        if (!p || elapsed >= flight)
            break;
        elapsed += engine::Engine::Current().time().deltaTime();
        CharacterEntity *thrower = caster.Get();
        // Only a thrower that is alive and stopped holds the projectile in place; one that is gone
        // does not.
        if (!thrower || !thrower->isStop()) {
            engine::Vector3 from = p->transform()->position();
            engine::Vector3 at = FlightPoint(*record, start, end, elapsed / flight);
            p->transform()->SetPosition(at);
            // A zero step has no direction to look along, so the old rotation is kept.
            if ((at - from).SqrMagnitude() > 0.0f)
                p->transform()->SetRotation(engine::Quaternion::LookRotation((at - from).Normalized()));
        }
        co_await engine::NextFrame{};
    }
    if (EffectEntity *p = projectile.Get())
        p->Clear();
    // Landing uses the planned end, not the projectile's last position, so it is the same when the
    // projectile was lost midway or never spawned.
    BirthEnemy(end, *record, caster.Get(), skillId);
    CharacterEntity *thrower = caster.Get();
    CharacterEntity *struck = target.Get();
    // The hit needs the thrower's fightData, so a thrower that has gone deals no damage, although
    // its enemy is still spawned.
    if (record->damage > 0.0f && struck && thrower)
        struck->BeatenBackClient(thrower->fightData, thrower, nullptr, nullptr, record->damage);
}

void ThrowEvent::BirthEnemy(const engine::Vector3 &at, const ThrowSkillEventModel &record, CharacterEntity *caster,
                            int skillId) {
    // A birthType of -1 means the throw spawns nothing.
    if (record.birthType == -1)
        return;
    const EnemyLevelPropertyConfig *row =
        EnemyEntity::RowFor(record.birthType, "throw of skill " + std::to_string(skillId) + ", nothing is spawned");
    EntityManager *entities = Main::GetEntityManager();
    if (!row || !entities)
        return;
    EntityModel model;
    model.id = entities->CreateID();
    model.position = at;
    model.path = row->path;
    EnemyEntity::KindFields fields;
    fields.type = record.birthType;
    fields.jingshi = row->cost;
    fields.isCall = true;
    fields.duration = record.enemy_duration;
    // A null or non-enemy caster makes this cast null, and the spawned enemy then gets round 0.
    auto *thrower = dynamic_cast<EnemyEntity *>(caster);
    fields.round = thrower ? thrower->round : 0;
    fields.owner = engine::Handle<CharacterEntity>(caster);
    // Copied out before model is moved from, because the caster's call list needs it below.
    int64_t id = model.id;
    EnemyEntity *enemy = EnemyEntity::Spawn(std::move(model), fields);
    if (!enemy)
        return;
    if (caster)
        caster->callEntityList[static_cast<int32_t>(id)] = engine::Handle<CharacterEntity>(enemy);
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        enemies->AddEnemy(enemy);
}
