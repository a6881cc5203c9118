#pragma once

#include <memory>

#include "battle/entity/EntityModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class AttackSkillEventModel;
class CharacterEntity;

// The spawn record of a melee hit area, filled by the attack skill event.
class AttackEntityModel : public EntityModel {
public:
    std::shared_ptr<const AttackSkillEventModel> attackSkillEventModel;
    engine::Handle<CharacterEntity> owner;
    // The caster's bosom socket, which the hit area rides on.
    engine::Handle<engine::Transform> attachingObject;
};
