#pragma once

#include "battle/skill/events/BaseSAEvent.h"

// Hops the caster at once: to a random point of the record's box (or a random short hop), or
// beside a character found by targetType; then the caster is deselected when it was the
// player's selection.
class MoveToRandomPositionEventOrCharacter : public BaseSAEvent {
public:
    MoveToRandomPositionEventOrCharacter() : BaseSAEvent(SkillEventType::MoveToRandomPosition) {}
    void OnEventStart() override;

    // Beside m: left of it unmirrored or right of it mirrored, evenly.
    void MoveToTarget(CharacterEntity &m);
};
