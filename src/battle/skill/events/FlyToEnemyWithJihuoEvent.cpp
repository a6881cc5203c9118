#include "battle/skill/events/FlyToEnemyWithJihuoEvent.h"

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

void PlaceUnmirrored(CharacterEntity &caster, const engine::Vector3 &at) {
    if (engine::GameObject *body = caster.body())
        body->transform()->SetPosition(at);
    if (engine::SpriteRenderer *main = caster.spriteRenderer.Get())
        main->flipX = false;
}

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
    engine::Vector3 start = self->GetPosition();
    if (flyWaitTime != 0.0f) {
        if (self->aiController)
            self->aiController->StopAI();
        self->SetEnabled(false);
        float speed = self->stateController ? self->stateController->GetSpeed() : 1.0f;
        if (self->stateController)
            self->stateController->SetSpeed(0.0f);
        if (engine::GameObject *body = self->body())
            body->transform()->SetPosition(kOffField);
        co_await engine::WaitSeconds(flyWaitTime);
        self = caster.Get();
        if (!self)
            co_return;
        self->SetEnabled(true);
        if (self->stateController)
            self->stateController->SetSpeed(speed);
        if (self->fightData.hp <= 0) {
            PlaceUnmirrored(*self, start);
            co_return;
        }
        if (self->aiController)
            self->aiController->StartAI();
    }
    EntityManager *entities = Main::GetEntityManager();
    std::optional<EntityManager::CharacterList> nearest =
        entities ? entities->GetNearestTargets(self, 1000.0f, 1, false) : std::nullopt;
    CharacterEntity *e = nearest && !nearest->empty() ? nearest->front() : nullptr;
    if (!e || e->fightData.hp <= 0) {
        PlaceUnmirrored(*self, start + engine::Vector3(1, 0, 0));
        co_return;
    }
    engine::Vector3 at = e->GetPosition();
    while ((self = caster.Get()) && self->isStop())
        co_await engine::NextFrame{};
    if (!self)
        co_return;
    PlaceUnmirrored(*self, at + engine::Vector3(-0.5f, 0, 0));
    self->findTargetIndex += 1;
}
