#pragma once

#include <memory>

#include "battle/entity/BaseAttackEntity.h"

class MissileMoveController;
class SocketController;

// The visible projectile of timed direct hits: the flight of a missile without damage or block
// test. It ends within 1 unit of its target's bosom socket, or when the target is gone.
class EmptyMissileEntity : public BaseAttackEntity {
public:
    void OnInit(std::shared_ptr<EntityModel> model) override;
    void LoadFinish() override;
    void Update() override;

    // Starts the flight again, as the load completion does.
    void Throw();
    engine::Vector3 GetHitPosition() const;

    float speed = 0.0f;

private:
    engine::Handle<CharacterEntity> _target;
    engine::Handle<SocketController> _socketController;
    engine::Handle<MissileMoveController> _missileMoveController;
};
