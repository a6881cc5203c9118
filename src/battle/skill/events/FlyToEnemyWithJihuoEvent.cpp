/*
 * Takes the caster off the field for a while and then drops it beside an opponent. One coroutine
 * does the work: suspend and park, wait, resume, look for the nearest opponent, place the body.
 * The caster is held by handle and resolved again after each wait, because it can go while the
 * coroutine sleeps.
 */
#include "battle/skill/events/FlyToEnemyWithJihuoEvent.h"
#include "battle/skill/events/moveSupport.h"

#include "app/Main.h"
#include "battle/ai/AIController.h"
#include "battle/animation/StateController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EntityManager.h"
#include "data/FlyToEnemyWithJihuoSkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const engine::Vector3 kOffField(100.0f, 100.0f, 100.0f);

} // namespace

void FlyToEnemyWithJihuoEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    mainhost::Start(MoveToTargetPosition(caster, Record<FlyToEnemyWithJihuoSkillEventModel>()->flyWaitTime), *caster);
}

engine::Sequence FlyToEnemyWithJihuoEvent::MoveToTargetPosition(engine::Handle<CharacterEntity> caster,
                                                                float flyWaitTime) {
    CharacterEntity *self = caster.Get();
    if (!self)
        co_return;
    // Read before the body is parked; both fallback placements below need the original spot.
    engine::Vector3 start = self->GetPosition();
    // A wait of zero skips the hiding altogether, and the caster jumps at once.
    if (flyWaitTime != 0.0f) {
        float speed = moveevents::Suspend(*self);
        if (engine::GameObject *body = self->body())
            body->transform()->SetPosition(kOffField);
        co_await engine::WaitSeconds(flyWaitTime);
        self = caster.Get();
        if (!self)
            co_return;
        // Resume comes before the hit point test, so a caster that died while hidden is also
        // restored, then put back where it started.
        moveevents::Resume(*self, speed);
        if (self->fightData.hp <= 0) {
            moveevents::PlaceBody(*self, start, false);
            co_return;
        }
    }
    EntityManager *entities = Main::GetEntityManager();
    std::optional<EntityManager::CharacterList> nearest =
        entities ? entities->GetNearestTargets(self, 1000.0f, 1, false) : std::nullopt;
    CharacterEntity *e = nearest && !nearest->empty() ? nearest->front() : nullptr;
    if (!e || e->fightData.hp <= 0) {
        // With no living opponent the caster reappears one unit to the right of its start.
        moveevents::PlaceBody(*self, start + engine::Vector3(1, 0, 0), false);
        co_return;
    }
    // The spot is copied now, so a stopped caster later lands where the opponent stood at this
    // moment, even if it has moved or gone.
    engine::Vector3 at = e->GetPosition();
    while ((self = caster.Get()) && self->isStop())
        co_await engine::NextFrame{};
    if (!self)
        co_return;
    moveevents::PlaceBody(*self, at + engine::Vector3(-0.5f, 0, 0), false);
    self->findTargetIndex += 1;
}
