/*
 * Brings the caster to an opponent in one of two ways. With isMoveToPlayer set, a coroutine walks
 * it towards the hero for a set time, calling MoveToPosition each frame; otherwise MoveToDirectly
 * picks a target and MoveToTargetPosition jumps there at once. Only the walk spans several frames,
 * so only it takes a handle and looks the caster up again.
 */
#include "battle/skill/events/MoveToEnemyEvent.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/kindSupport.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/MoveToEnemySkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void Face(CharacterEntity &caster, bool mirrored) {
    if (engine::SpriteRenderer *main = caster.spriteRenderer.Get())
        main->flipX = mirrored;
}

bool Standing(const CharacterEntity *c) {
    return c && c->fightData.hp > 0;
}

} // namespace

void MoveToEnemyEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    std::shared_ptr<const MoveToEnemySkillEventModel> record = Record<MoveToEnemySkillEventModel>();
    if (record->isMoveToPlayer)
        mainhost::Start(MoveToFinish(caster, record->moveDuration), *caster);
    else
        MoveToDirectly();
}

// Time runs on even while there is no living hero to follow, so the walk cannot outlast its
// duration by waiting for one. With a duration of 1 s and frames of 0.25 s there are four passes.
engine::Sequence MoveToEnemyEvent::MoveToFinish(engine::Handle<CharacterEntity> caster, float moveDuration) {
    float elapsed = 0.0f;
    while (elapsed < moveDuration) {
        CharacterEntity *self = caster.Get();
        if (!Standing(self))
            co_return;
        EntityManager *entities = Main::GetEntityManager();
        // The hero's position is read afresh each frame, so the caster follows a moving hero.
        if (CharacterEntity *hero = entities ? entities->playerEntity.Get() : nullptr; Standing(hero))
            MoveToPosition(*self, hero->GetPosition());
        elapsed += kinds::FrameTime();
        co_await engine::NextFrame{};
    }
}

void MoveToEnemyEvent::MoveToPosition(CharacterEntity &caster, const engine::Vector3 &point) {
    engine::GameObject *body = caster.body();
    if (!body)
        return;
    engine::Vector3 at = caster.GetPosition();
    // Turns even when the caster is too near to step.
    Face(caster, point.x < at.x);
    if ((point - at).SqrMagnitude() < kNearSquared)
        return;
    // The target of the interpolation is one unit ahead, so t is the distance covered: a 0.02 s
    // frame at speed 1.5 gives 0.06 units.
    float t = kinds::FrameTime() * caster.fightData.speed * 2.0f;
    body->transform()->SetPosition(engine::Vector3::Lerp(at, at + (point - at).Normalized(), t));
}

void MoveToEnemyEvent::MoveToDirectly() {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    SelfTeamManager *team = Main::GetSelfTeamManager();
    if (!caster || !entities)
        return;
    // Only the player's side jumps to the player's selection.
    if (!caster->isEnemy && team)
        if (CharacterEntity *selected = team->target.Get(); selected && selected->CanBeAttack()) {
            MoveToTargetPosition(*caster, selected->GetPosition());
            return;
        }
    // The player's side measures from the crystal and takes the list in its order, as designed;
    // the other side takes its own nearest opponent.
    CharacterEntity *from = caster->isEnemy ? caster : (team ? team->shuijingEntity.Get() : nullptr);
    // An enemy considers only its single nearest opponent, while the other side gets up to 100
    // candidates to go through.
    int number = caster->isEnemy ? 1 : 100;
    std::optional<EntityManager::CharacterList> nearest =
        from ? entities->GetNearestTargets(from, 100.0f, number, false) : std::nullopt;
    // Only a missing result stops the skill. A list that is empty, or holds nobody who can be
    // attacked, leaves the caster where it is and the skill running.
    if (!nearest) {
        caster->StopCurrentSkill();
        return;
    }
    for (CharacterEntity *candidate : *nearest)
        if (candidate && candidate->CanBeAttack()) {
            MoveToTargetPosition(*caster, candidate->GetPosition());
            return;
        }
}

void MoveToEnemyEvent::MoveToTargetPosition(CharacterEntity &caster, const engine::Vector3 &point) {
    if (engine::GameObject *body = caster.body())
        body->transform()->SetPosition(point + engine::Vector3(-0.5f, 0, 0));
    // The caster lands 0.5 units left of the point, so unmirrored it faces the target.
    Face(caster, false);
    // Counts up even when there was no body to move.
    caster.findTargetIndex += 1;
}
