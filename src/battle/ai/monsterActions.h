#pragma once

#include "battle/ai/AITask.h"
#include "engine/core/Vector3.h"

// The monster actions that choose a target, walk, burrow, grow or cast once. Each one without a
// bound character does nothing and fails where it would otherwise choose or walk.
namespace aitasks {

class PlaySkill : public AITask {
public:
    void OnStart() override;
    engine::SharedInt skillID;
};

// Burrows out (sets the flag) and casts.
class Zuanchu : public AITask {
public:
    void OnStart() override;
    engine::SharedInt skillId;
};

// Burrows in (clears the flag) and casts.
class Zuanru : public AITask {
public:
    void OnStart() override;
    engine::SharedInt skillId;
};

// A random opponent becomes the target; enemies leave the crystal out unless isAttackShuijing.
class FindTarget : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    bool isAttackShuijing = false;
};

// The nearest attackable enemy within 100 becomes the target.
class GetNearestTarget : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

class GetShuijingAsTarget : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

class GetSelectTarget : public AITask {};

// An attackable enemy strictly inside the rectangle.
class CheckAreaHasMonster : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat xMin, xMax, yMin, yMax;
};

class MoveToTarget : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// An enemy walks one unit toward the crystal.
class GoAhead : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// Wanders to a random point of the rectangle, a new one at most every 2 s.
class MoveRandom : public AITask {
public:
    void OnAwake() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat xMin, xMax, yMin, yMax;

private:
    engine::Vector3 RandomPoint() const;
    engine::Vector3 _point;
    float _timer = 0.0f;
};

// Once per task life: a body still off the right edge (x > 10) is placed at xPosition.
class SetPosition : public AITask {
public:
    void OnStart() override;
    engine::SharedFloat xPosition;

private:
    bool _done = false;
};

// Counts startTime down (written back); succeeds once it reaches 0.
class StartTimer : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat startTime;
};

// Succeeds while this character's tap skill waits for the player's aim.
class WaitForTapSkill : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// Grows once: the growth clip and sound, then after 1 s of unfrozen time the body's first child
// jumps to value times its scale, and the character idles.
class ChangeBig : public AITask {
public:
    static constexpr const char *kSound = "audio/character/enemy/huoqiuguai_bianda";
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat value;

private:
    engine::Vector3 _scale = engine::Vector3::One();
    bool _started = false;
};

} // namespace aitasks
