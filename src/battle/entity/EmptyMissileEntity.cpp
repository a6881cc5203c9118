/*
 * Flies a projectile by passing its speed, target and controller handles to the projectileflight
 * helpers. OnInit takes the flight data from the record, LoadFinish starts the flight, and Update
 * clears the entity once the flight is over.
 */
#include "battle/entity/EmptyMissileEntity.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EmptyMissileEntityModel.h"
#include "battle/entity/projectileFlight.h"
#include "battle/skill/MissileMoveController.h"
#include "battle/skill/SocketController.h"
#include "data/SocketID.h"

void EmptyMissileEntity::OnInit(std::shared_ptr<EntityModel> model) {
    // A record of another type leaves owner, target and speed as they were.
    if (auto *record = dynamic_cast<EmptyMissileEntityModel *>(model.get())) {
        owner = record->owner;
        _target = record->target;
        speed = record->speed;
    }
    BaseStageEntity::OnInit(std::move(model));
}

void EmptyMissileEntity::LoadFinish() {
    BaseAttackEntity::LoadFinish();
    Throw();
}

void EmptyMissileEntity::Throw() {
    projectileflight::Start(*this, speed, _target, _socketController, _missileMoveController);
}

engine::Vector3 EmptyMissileEntity::GetHitPosition() const {
    return projectileflight::HitPosition(*this, _socketController);
}

void EmptyMissileEntity::Update() {
    BaseEntity::Update();
    if (isStop() || !IsLoadFinish || isCleared())
        return;
    CharacterEntity *target = _target.Get();
    // The null test must stay first, because the distance test reads the target's socket.
    if (!target ||
        (GetHitPosition() - target->GetSocketPosition(SocketID::BosomSocket)).SqrMagnitude() <
            projectileflight::kArrivedSquared ||
        projectileflight::EndedAway(_missileMoveController.Get()))
        Clear();
}
