#pragma once

#include <memory>

#include "battle/entity/EntityModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class CharacterEntity;
class MissileSkillEventModel;

// The spawn record of a homing missile, filled by the missile skill event.
class MissileEntityModel : public EntityModel {
public:
    std::shared_ptr<const MissileSkillEventModel> missileSkillEventModel;
    engine::Handle<CharacterEntity> owner;
    // Not set by the game.
    engine::Handle<engine::Transform> attachingObject;
    engine::Handle<CharacterEntity> target;
};
