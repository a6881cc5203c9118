/*
 * Sends a body after one target and settles what happens when it arrives, is blocked or loses its
 * goal. OnInit takes the event, the target and the owner; LoadFinish starts the flight through the
 * projectileflight helpers. From then on Update tests each frame for a lost target or a block,
 * then for arrival, then for a flight that ended elsewhere, and each of these outcomes ends in
 * Clear. Darkening holds the move controller by its isStop flag, so the flight can go on
 * afterwards.
 */
#include "battle/entity/MissileEntity.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/MissileEntityModel.h"
#include "battle/entity/projectileFlight.h"
#include "battle/manager/EntityManager.h"
#include "battle/skill/MissileMoveController.h"
#include "battle/skill/SocketController.h"
#include "data/MissileSkillEventModel.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kBoomEffectSeconds = 2.0f;
// At most this many opponents suffer an area missile.
constexpr int kAreaVictims = 100;

} // namespace

void MissileEntity::OnInit(std::shared_ptr<EntityModel> model) {
    if (auto *record = dynamic_cast<MissileEntityModel *>(model.get())) {
        _missileModel = record->missileSkillEventModel;
        // Kept as a handle, so a target destroyed in flight reads as null in Update and ends the
        // missile.
        _target = record->target;
        TakeOwner(record->owner.Get());
    }
    if (!_missileModel)
        engine::Log::Error("MissileEntity spawned without its event record");
    BaseStageEntity::OnInit(std::move(model));
}

void MissileEntity::LoadFinish() {
    BaseAttackEntity::LoadFinish();
    if (!_missileModel) {
        Clear();
        return;
    }
    Throw();
}

void MissileEntity::Throw() {
    // The two controller handles are assigned nowhere else in this class, so the hit position, the
    // freezing and the arrival test all depend on this call. Without an event the speed is 0.
    projectileflight::Start(*this, _missileModel ? _missileModel->speed : 0.0f, _target, _socketController,
                            _missileMoveController);
    // A body that loaded during a darkening starts its flight frozen, as one darkened in flight.
    if (MissileMoveController *flight = _missileMoveController.Get(); flight && IsFrozenBy(FreezeReason::Spotlight()))
        flight->isStop = true;
}

void MissileEntity::SetDark() {
    BaseAttackEntity::SetDark();
    if (MissileMoveController *flight = _missileMoveController.Get())
        flight->isStop = true;
    // Mended: only a loaded body without a flight is a fault; one still loading has no flight yet.
    else if (IsLoadFinish)
        engine::Log::Error("_missileMoveController == null : " + gameObject()->name());
}

// No flight is no error here: a body still loading has none, and Throw checks the spotlight freeze
// itself once it starts one.
void MissileEntity::SetBright() {
    BaseAttackEntity::SetBright();
    if (MissileMoveController *flight = _missileMoveController.Get())
        flight->isStop = false;
}

engine::Vector3 MissileEntity::GetHitPosition() const {
    return projectileflight::HitPosition(*this, _socketController);
}

void MissileEntity::Update() {
    BaseEntity::Update();
    // The event is checked here because Hit and Hurt use it without a check of their own.
    if (isStop() || !IsLoadFinish || isCleared() || !_missileModel)
        return;
    CharacterEntity *target = _target.Get();
    // The block comes before the arrival test, so a blocking opponent within reach stops the
    // missile even when it is the target itself, and no damage is dealt.
    if (!target || IsBlocked()) {
        Clear();
        return;
    }
    engine::Vector3 aim = target->GetSocketPosition(SocketID::BosomSocket);
    MissileMoveController *flight = _missileMoveController.Get();
    // Distance decides before the state of the flight does, so a flight that ends right at the
    // target still counts as a hit.
    if ((GetHitPosition() - aim).SqrMagnitude() < projectileflight::kArrivedSquared) {
        if (flight)
            flight->Finish();
        Hit();
    } else if (projectileflight::EndedAway(flight)) {
        Clear();
    }
}

bool MissileEntity::IsBlocked() {
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return false;
    const engine::Vector3 at = GetHitPosition();
    for (CharacterEntity *c : entities->GetTargets(!isEnemy)) {
        float d2 = (c->GetSocketPosition(SocketID::BosomSocket) - at).SqrMagnitude();
        if (d2 >= projectileflight::kArrivedSquared)
            continue;
        // isBlock stops missiles from either side, isBlockFront only those whose owner stands at a
        // smaller x. For a blocker at x 5, an owner at 2 is blocked (2 < 5) and an owner at 8 is
        // not. The first blocker found ends the search, so one missile sets off one block skill.
        if (c->characterInfo.isBlock || (c->characterInfo.isBlockFront && OwnerX() < c->GetPosition().x)) {
            c->PlayBlockSKill();
            return true;
        }
    }
    return false;
}

void MissileEntity::Hit() {
    CharacterEntity *target = _target.Get();
    const MissileSkillEventModel &event = *_missileModel;
    EntityManager *entities = Main::GetEntityManager();
    // A target without hit points also cancels the area effect: no explosion and no damage to
    // others, just the Clear at the end.
    if (target && target->fightData.hp > 0) {
        if (!event.isArea) {
            Hurt(*target);
        } else {
            const engine::Vector3 at = GetHitPosition();
            // An empty effect name gives an area missile without an explosion; its damage is dealt
            // all the same.
            std::shared_ptr<EffectModel> record =
                event.boomEffect.empty() ? nullptr
                                         : EffectEntity::NewRecord(event.boomEffect, kBoomEffectSeconds, false);
            if (record && entities) {
                record->localScale = engine::Vector3::One();
                record->localPosition = engine::Vector3::Zero();
                record->localEular = engine::Vector3::Zero();
                // The effect is spawned with a zero local position and then moved in world space
                // to the hit point.
                if (EffectEntity *boom = entities->OnSpawn<EffectEntity>(record))
                    boom->transform()->SetPosition(at);
            }
            // The target gets no separate hit in an area: it is hurt only if this search returns
            // it.
            if (entities)
                if (auto victims = entities->GetNearestTargets(this, event.radius, kAreaVictims, false))
                    for (CharacterEntity *victim : *victims)
                        Hurt(*victim);
        }
    }
    Clear();
}

void MissileEntity::Hurt(CharacterEntity &victim) {
    const MissileSkillEventModel &event = *_missileModel;
    // Missiles cause no knock-back.
    if (BaseAttackEntity::Hurt(victim, nullptr, &event.beatenEffectInfo, event.percent) > 0)
        AddHitBuffs(victim, event.hitBuffIDList);
}
