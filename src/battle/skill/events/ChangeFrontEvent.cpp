/*
 * Puts the caster in the front row for a time and then brings it back. OnEventStart sets the flag,
 * the team's front list and the front speed, and passes the old speed to ChangeFrontTick, which
 * counts down, undoes the row, plays two clips and gives the speed back last. The caster's handle
 * is resolved again after each wait.
 */
#include "battle/skill/events/ChangeFrontEvent.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/kindSupport.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/ChangeFrontSkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void ChangeFrontEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    caster->characterInfo.isFront = true;
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->AddFront(caster);
    // Must be read before the next line overwrites it; the sequence carries it to the end.
    int saved = caster->fightData.getAttr(AttributeType::SPEED);
    caster->fightData.setAttr(AttributeType::SPEED, kFrontSpeed);
    caster->StartSequence(ChangeFrontTick(caster, Record<ChangeFrontSkillEventModel>()->duration, saved));
}

engine::Sequence ChangeFrontEvent::ChangeFrontTick(engine::Handle<CharacterEntity> caster, float duration,
                                                   int savedSpeed) {
    CharacterEntity *self = caster.Get();
    if (!self)
        co_return;
    // Place, rotation and flip are taken before the first wait, to be put back between the two
    // clips.
    engine::Vector3 position = self->GetPosition();
    engine::Quaternion rotation = self->body() ? self->body()->transform()->rotation() : engine::Quaternion::Identity();
    engine::SpriteRenderer *main = self->spriteRenderer.Get();
    bool mirrored = main && main->flipX;
    while (duration > 0.0f) {
        self = caster.Get();
        if (!self)
            co_return;
        // Stopped frames pass without being counted: a 5 s record with 2 s stopped lasts 7 s.
        if (!self->isStop())
            duration -= kinds::FrameTime();
        co_await engine::NextFrame{};
    }
    self = caster.Get();
    // A caster without hp gets no way back: the clips and the steps below are skipped.
    if (!self || self->fightData.hp <= 0)
        co_return;
    self->characterInfo.isFront = false;
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->RemoveFront(self);
    co_await engine::NextFrame{};
    if (self = caster.Get(); !self)
        co_return;
    if (self->state == StateType::MoveState)
        self->PlayIdleAnimation(true);
    self->AddAnimation("skill4_1", true);
    co_await engine::WaitSeconds(kFirstClipSeconds);
    if (self = caster.Get(); !self)
        co_return;
    self->AddAnimation("skill4_2", true);
    // The jump home falls at the start of the second clip, 0.167 s after the first was added.
    if (engine::GameObject *body = self->body()) {
        body->transform()->SetPosition(position);
        body->transform()->SetRotation(rotation);
    }
    if (engine::SpriteRenderer *sprite = self->spriteRenderer.Get())
        sprite->flipX = mirrored;
    co_await engine::WaitSeconds(kSecondClipSeconds);
    if (self = caster.Get(); !self)
        co_return;
    self->PlayIdleAnimation(true);
    // The caster's own speed comes back (a guard's 0, a hero's 390).
    self->fightData.setAttr(AttributeType::SPEED, savedSpeed);
}
