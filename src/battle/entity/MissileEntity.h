#pragma once

#include <memory>

#include "battle/entity/BaseAttackEntity.h"

class MissileMoveController;
class MissileSkillEventModel;
class SocketController;

// A homing projectile: its body flies to the target under its move controller; within 1 unit of
// the target's bosom socket it hurts the target (or, as an area, everybody near it) and ends. Any
// blocking opponent it passes stops it. A missile whose target is gone ends.
class MissileEntity : public BaseAttackEntity {
public:
    void OnInit(std::shared_ptr<EntityModel> model) override;
    // The attack completion, then the flight starts (Throw).
    void LoadFinish() override;
    // Darkening also freezes the flight; brightening lets it go on.
    void SetDark() override;
    void SetBright() override;
    void Update() override;

    // Starts the flight again, as the load completion does.
    void Throw();
    // The first socket of the body's socket component, else the body's, else the holder's position.
    engine::Vector3 GetHitPosition() const;
    // An opponent within 1 unit of the hit position blocks (and casts its block skill).
    bool IsBlocked();
    // Deals the arrival damage (nothing to a target already dead) and ends the missile.
    void Hit();
    void Hurt(CharacterEntity &victim);

    CharacterEntity *target() const { return _target.Get(); }

private:
    std::shared_ptr<const MissileSkillEventModel> _missileModel;
    engine::Handle<CharacterEntity> _target;
    engine::Handle<SocketController> _socketController;
    engine::Handle<MissileMoveController> _missileMoveController;
};
