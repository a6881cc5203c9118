#pragma once

#include <memory>

#include "battle/entity/EntityModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class CharacterEntity;
class LaserSkillEventModel;

// The spawn record of a lightning chain, filled by the laser skill event.
class LaserEntityModel : public EntityModel {
public:
    std::shared_ptr<const LaserSkillEventModel> laserSkillEventModel;
    engine::Handle<CharacterEntity> owner;
    // Not set by the game.
    engine::Handle<engine::Transform> attachingObject;
};
