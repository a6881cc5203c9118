#pragma once

#include "battle/ai/AITask.h"
#include "battle/animation/StateType.h"

// The conditions that test their own character alone: its state, flags, hit points, place and
// chance. Each fails without a bound character.
namespace aitasks {

// Succeeds while the character is in state S.
template <StateType S> class StateIs : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};
using IsAttack = StateIs<StateType::SkillState>;
using IsBeaten = StateIs<StateType::BeatenState>;
using IsMove = StateIs<StateType::MoveState>;
using IsInControl = StateIs<StateType::ControlState>;
using IsWait = StateIs<StateType::WaitState>;

class IsDead : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// Idle on every second evaluation in IdleState: fails, succeeds, fails...
class IsIdle : public AITask {
public:
    engine::TaskStatus OnUpdate() override;

private:
    bool _flag = false;
};

// Succeeds on every second evaluation, the first included.
class IsOdd : public AITask {
public:
    engine::TaskStatus OnUpdate() override;

private:
    bool _flag = true;
};

class IsFront : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// Following a tap marker.
class IsMoveToPoint : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    // Not used.
    engine::SharedFloat attackRange;
};

// Burrowed out.
class IsZuanchu : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// A shield unit whose shield broke; a skill it is casting then stops.
class IsInPodun : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

class IsInPodunState : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// Hit points / maximum at or below the fraction hp.
class IsHpLess : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat hp;
};

class IsXInRang : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat x;
};

class IsCallEnemyClear : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// A draw in [0, 100] below range (percent).
class IsInRandom : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat range;
};

// A draw in [0, 100] below the taming chance the talents set.
class IsInXunhuaPercent : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

} // namespace aitasks
