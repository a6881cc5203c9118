#pragma once

#include <vector>

#include "battle/ai/AITask.h"
#include "engine/core/Handle.h"

class CharacterEntity;

// The conditions about the character's target or the characters around it. d² below is the
// squared distance between the holder positions.
namespace aitasks {

// The first back-line guard becomes the target.
class HasBackCharacter : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// The enemy the player tapped, while it lives, becomes the target.
class HasChooseTarget : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// An opponent in the same lane on the side the character faces; the target is not set.
class HasTargetFront : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

class IsTargetLeft : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

class IsTargetCanbeXunhua : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// d² < range.
class IsTargetInRange : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat range;
};

// d² < attackRange²; an idle or walking character faces the target.
class IsInAttackRange : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat attackRange;
};

// The signed direction angle to the target strictly between angleMin and angleMax (degrees).
class IsTargetInAngle : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat angleMin;
    engine::SharedFloat angleMax;
};

// The first opponent within range not picked before becomes the target and is remembered for
// the task's life.
class IsTargetInRangeOnce : public AITask {
public:
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat range;

private:
    std::vector<engine::Handle<CharacterEntity>> _remembered;
};

} // namespace aitasks
