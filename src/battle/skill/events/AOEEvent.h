#pragma once

#include <optional>

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Vector3.h"

class CharacterEntity;

// Places an area attack: the record's position kind picks the point (a socket, an offset from
// the caster, a target, the tap aim or a fixed point) and, for the offset kind, the direction.
// A position that selects nothing places no area.
class AOEEvent : public BaseSAEvent {
public:
    struct Placement {
        engine::Vector3 point;
        // Only the offset kind turns the area.
        std::optional<engine::Vector3> direction;
    };

    AOEEvent() : BaseSAEvent(SkillEventType::AOE) {}
    void OnEventStart() override;
    // Where the area goes for this caster now; none when nothing is selected.
    std::optional<Placement> Place(CharacterEntity &caster) const;
    void CreateAOEEntity(CharacterEntity &caster, const Placement &placement, CharacterEntity *target);
};
