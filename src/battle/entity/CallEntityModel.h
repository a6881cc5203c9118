#pragma once

#include <memory>
#include <vector>

#include "battle/entity/EntityModel.h"
#include "data/BuffRateInfo.h"
#include "engine/core/Handle.h"

class CallEntitySkillEventModel;
class CharacterEntity;

// The spawn record of an own summon (and of a tamed enemy): the buffs it may start with, its
// owner and the summon record whose percentages scale the owner's stats.
class CallEntityModel : public EntityModel {
public:
    std::vector<BuffRateInfo> buffList;
    engine::Handle<CharacterEntity> owner;
    std::shared_ptr<const CallEntitySkillEventModel> skillModel;
};
