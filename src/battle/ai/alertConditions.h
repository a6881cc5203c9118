#pragma once

#include "battle/ai/AITask.h"

class CharacterEntity;

// The alert searches that choose a target. A player-side character keeps an enemy it already
// targets, else takes the nearest attackable enemy within alertRange. An enemy searches the
// defenders: HasTargetInRange by distance or a box, IsShuijingInAlertRange the crystal, and
// IsTargetInAlertRange by the attraction rule that spreads enemies over the defenders, at most
// MAX_ATTRACT_NUMBER on each.
namespace aitasks {

class HasTargetInRange : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedBool isNotRound;
    engine::SharedFloat alertRange;
    engine::SharedFloat length;
    engine::SharedFloat width;
};

class IsShuijingInAlertRange : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat alertRange;
};

class IsTargetInAlertRange : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat alertRange;
    // Not used.
    engine::SharedBool containShuijing;
};

// As IsTargetInAlertRange, but an enemy right of x -6 searches only every other intervel and
// lets go of its target meanwhile.
class IsTargetInAlertRangeByIntervel : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat alertRange;
    engine::SharedFloat intervel;
    // Not used.
    engine::SharedBool containShuijing;

private:
    float _timer = 0.0f;
    bool _switch = false;
};

namespace attraction {

// The shared player-side search; sets or clears the target.
bool PlayerSideSearch(CharacterEntity &c, float alertRange);
// The attraction rule of an enemy; sets or clears the target.
bool EnemySearch(CharacterEntity &c, float alertRange);
// Drops destroyed members and answers how many remain.
int LiveAttractCount(CharacterEntity &defender);
// Takes c off its target's attraction list (when it has a target) and clears the target.
void LeaveTarget(CharacterEntity &c);

} // namespace attraction

} // namespace aitasks
