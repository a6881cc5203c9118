#pragma once

#include <memory>

#include "battle/entity/EntityModel.h"
#include "engine/core/Handle.h"

class AreaRandomAttackSkillEventModel;
class CharacterEntity;

// The spawn record of random strikes over a field, filled by the area-random-attack skill event.
class AraEntityModel : public EntityModel {
public:
    std::shared_ptr<const AreaRandomAttackSkillEventModel> attackSkillEventModel;
    engine::Handle<CharacterEntity> owner;
};
