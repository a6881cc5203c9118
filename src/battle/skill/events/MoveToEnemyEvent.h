#pragma once

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

// Follows the hero for a time (on Main, ending with the caster), or jumps next to an enemy: the
// player's selection for a caster of the player's side, else the nearest attackable opponent.
class MoveToEnemyEvent : public BaseSAEvent {
public:
    // Closer than this the follower stands still.
    static constexpr float kNearSquared = 0.25f;

    MoveToEnemyEvent() : BaseSAEvent(SkillEventType::Move) {}
    void OnEventStart() override;

    // The follow sequence.
    static engine::Sequence MoveToFinish(engine::Handle<CharacterEntity> caster, float moveDuration);
    // One frame of following toward point.
    static void MoveToPosition(CharacterEntity &caster, const engine::Vector3 &point);
    void MoveToDirectly();
    static void MoveToTargetPosition(CharacterEntity &caster, const engine::Vector3 &point);
};
