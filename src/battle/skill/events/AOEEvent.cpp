/*
 * Turns an area record into a spawned AOEEntity in two stages. Place works out a point, and for
 * one position kind also a direction, from the caster's state at the moment of firing.
 * CreateAOEEntity then spawns the area with its owner, target and skill, and moves it there. An
 * empty result from Place ends the event without a spawn.
 */
#include "battle/skill/events/AOEEvent.h"

#include "app/Main.h"
#include "battle/entity/AOEEntity.h"
#include "battle/entity/AOEEntityModel.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "data/AOESkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A character without a sprite counts as not mirrored.
bool Mirrored(const CharacterEntity &c) {
    engine::SpriteRenderer *sprite = c.spriteRenderer.Get();
    return sprite && sprite->flipX;
}

// The character a target-placed area is measured from, or null.
CharacterEntity *Reference(CharacterEntity &caster, const PositionInfo &where) {
    // The player's selection takes precedence for heroes only; when it is missing or below 1 hit
    // point the search rule decides.
    if (!caster.isEnemy && where.useSelected)
        if (SelfTeamManager *team = Main::GetSelfTeamManager())
            if (CharacterEntity *selected = team->target.Get(); selected && selected->fightData.hp >= 1)
                return selected;
    EntityManager *entities = Main::GetEntityManager();
    if (!entities || where.index < 0)
        return nullptr;
    EntityManager::CharacterList list;
    switch (where.findTargetType) {
    case AttackAmountsType::random:
        // index + 1 characters are requested so that list[index] can exist: index 2 asks for three
        // and takes the third. If fewer are found, the result is null and no area is placed.
        list = entities->GetRandomTargets(&caster, caster.fieldOfView, where.index + 1);
        break;
    // Kept: the farthest rule places at the (index + 1)-th nearest, like the nearest rule, as designed.
    case AttackAmountsType::nearest:
    case AttackAmountsType::farest:
        if (auto nearest = entities->GetNearestTargets(&caster, caster.fieldOfView, where.index + 1, false))
            list = std::move(*nearest);
        break;
    default:
        break;
    }
    return where.index < static_cast<int>(list.size()) ? list[static_cast<size_t>(where.index)] : nullptr;
}

} // namespace

void AOEEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    // The area receives the caster's own target, which may differ from the character it was placed
    // by.
    if (std::optional<Placement> placement = Place(*caster))
        CreateAOEEntity(*caster, *placement, caster->target.Get());
}

std::optional<AOEEvent::Placement> AOEEvent::Place(CharacterEntity &caster) const {
    const PositionInfo &where = Record<AOESkillEventModel>()->areaPositionInfo;
    switch (where.positionType) {
    case PositionType::socket:
        if (where.socketID == -1 || where.socketID >= caster.SocketCount())
            return std::nullopt;
        // Any other bad index is logged and the area goes to the body.
        return Placement{caster.GetSocketPosition(where.socketID), std::nullopt};
    case PositionType::position: {
        // The base direction is opposite for heroes and enemies. An unmirrored hero starts from
        // -x, so angle 0 and distance 3 give a point 3 units towards -x, and angle 180 one towards
        // +x. The turn is about y, so the height stays the caster's.
        float side = caster.isEnemy ? (Mirrored(caster) ? -1.0f : 1.0f) : (Mirrored(caster) ? 1.0f : -1.0f);
        engine::Vector3 direction = engine::Quaternion::Euler(0, where.originalAngle, 0) * engine::Vector3(side, 0, 0);
        return Placement{caster.GetPosition() + direction * where.originalDistance, direction};
    }
    case PositionType::target: {
        CharacterEntity *reference = Reference(caster, where);
        if (!reference)
            return std::nullopt;
        engine::GameObject *body = reference->body();
        // Here the side comes from the sign of the body's x scale, not from the sprite, and the
        // turn is about z. Angle 90 with distance 2 lands 2 units above the reference.
        float side = body && body->transform()->localScale().x > 0.0f ? 1.0f : -1.0f;
        engine::Vector3 direction = engine::Quaternion::Euler(0, 0, where.originalAngle) * engine::Vector3(side, 0, 0);
        return Placement{reference->GetPosition() + direction * where.originalDistance, std::nullopt};
    }
    case PositionType::tapPosition:
        return Placement{SkillController::waitSkillTapPosition, std::nullopt};
    // The two offset fields serve as plain coordinates: distance 4 and angle 2 mean the point (4,
    // 2, 0).
    case PositionType::staticPosition:
        return Placement{engine::Vector3(where.originalDistance, where.originalAngle, 0), std::nullopt};
    }
    return std::nullopt;
}

void AOEEvent::CreateAOEEntity(CharacterEntity &caster, const Placement &placement, CharacterEntity *target) {
    std::shared_ptr<const AOESkillEventModel> record = Record<AOESkillEventModel>();
    EntityManager *entities = Main::GetEntityManager();
    if (record->areaName.empty() || !entities)
        return;
    AOEEntityModel spawn;
    spawn.id = entities->CreateID();
    spawn.path = record->areaName;
    spawn.aoeSkillEventModel = record;
    if (engine::GameObject *body = caster.body())
        spawn.attachingObject = body->transform();
    spawn.target = target;
    spawn.owner = &caster;
    // The area holds the skill weakly, so it does not keep it alive.
    if (SkillObject *skillObject = skill())
        spawn.skillObject = skillObject->weak_from_this();
    AOEEntity *area = entities->OnSpawn<AOEEntity>(std::move(spawn));
    if (!area)
        return;
    // The transform is set only after OnSpawn returns, so code that runs during the spawn does not
    // yet see this position.
    area->transform()->SetPosition(placement.point);
    if (placement.direction)
        area->transform()->SetRotation(engine::Quaternion::LookRotation(*placement.direction));
}
