#pragma once

#include "battle/entity/EntityModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class CharacterEntity;

// The spawn record of a projectile that only flies (the visible part of timed direct hits).
class EmptyMissileEntityModel : public EntityModel {
public:
    engine::Handle<CharacterEntity> owner;
    // Not set by the game.
    engine::Handle<engine::Transform> attachingObject;
    engine::Handle<CharacterEntity> target;
    // World units per second.
    float speed = 0.0f;
};
