#pragma once

#include <memory>

#include "battle/entity/EntityModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class AOESkillEventModel;
class CharacterEntity;
class SkillObject;

// The spawn record of an area attack, filled by the AOE skill event.
class AOEEntityModel : public EntityModel {
public:
    // The event record (shared read-only with the skill that holds it).
    std::shared_ptr<const AOESkillEventModel> aoeSkillEventModel;
    engine::Handle<CharacterEntity> owner;
    // The caster's body: the forward fallback of line segments.
    engine::Handle<engine::Transform> attachingObject;
    engine::Handle<CharacterEntity> target;
    // The casting skill; read for the error line of a record without segments.
    std::weak_ptr<const SkillObject> skillObject;
};
