/*
 * Relocates the caster in one step, with no travel over frames. The record chooses between a
 * random point and a character to land beside, and both paths end in moveevents::PlaceBody, which
 * sets position and flip together. OnEventStart looks the character up and leaves the choice of
 * side to MoveToTarget. A run that finds no character returns early, so the caster then keeps both
 * its place and its selection.
 */
#include "battle/skill/events/MoveToRandomPositionEventOrCharacter.h"
#include "battle/skill/events/moveSupport.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/MoveToRandomPositionModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

void MoveToRandomPositionEventOrCharacter::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    std::shared_ptr<const MoveToRandomPositionModel> record = Record<MoveToRandomPositionModel>();
    engine::Random &random = engine::Engine::Current().random();
    engine::Vector3 at = caster->GetPosition();
    if (record->isToPosition) {
        // From (4, 1), the short hop either lands at x between 2 and 3 with y still 1 (about one
        // time in five), or keeps x at 4 and takes a new y between -3 and 3.
        if (!record->flyingRandom) {
            at = {random.Range(record->xMin, record->xMax), random.Range(record->yMin, record->yMax), at.z};
        } else if (random.Range(0, 100) < 20) {
            at.x -= random.Range(1.0f, 2.0f);
        } else {
            // This y is absolute, not an offset from the caster's present height.
            at.y = random.Range(-3.0f, 3.0f);
        }
        moveevents::PlaceBody(*caster, at, true);
    } else {
        EntityManager *entities = Main::GetEntityManager();
        CharacterEntity *m = nullptr;
        switch (record->targetType) {
        case MoveTowardsType::target:
            m = caster->target.Get();
            break;
        case MoveTowardsType::random:
            if (entities)
                if (EntityManager::CharacterList found = entities->GetRandomTargets(caster, 20.0f, 1); !found.empty())
                    m = found.front();
            break;
        case MoveTowardsType::nearest:
            if (entities)
                if (auto found = entities->GetNearestTargets(caster, 20.0f, 1, false); found && !found->empty())
                    m = found->front();
            break;
        default:
            break;
        }
        // Nothing found, or a kind that moves nothing: nothing at all happens.
        if (!m)
            return;
        MoveToTarget(*m);
    }
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->ClearSelectEntity(caster);
}

void MoveToRandomPositionEventOrCharacter::MoveToTarget(CharacterEntity &m) {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    engine::Vector3 at = m.GetPosition();
    float r = engine::Engine::Current().random().Range(0.0f, 100.0f);
    // For m at x = 5, a roll of 30 gives x = 4 unflipped and a roll of 70 gives x = 6 flipped.
    if (r < 50.0f)
        moveevents::PlaceBody(*caster, {at.x - 1.0f, at.y, at.z}, false);
    else
        moveevents::PlaceBody(*caster, {at.x + 1.0f, at.y, at.z}, true);
}
