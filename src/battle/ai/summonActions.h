#pragma once

#include "battle/ai/AITask.h"

// The actions of summoned and tamed units: whom to follow or heal, stopping and turning.
namespace aitasks {

// The living hero becomes the target.
class SetPlayerAsTarget : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// The nearest front-line unit of the own side (not itself) becomes the target.
class SetFrontAsTarget : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

// The living wounded ally with the fewest hit points becomes the target.
class SetMinHpFriendAsTarget : public AITask {
public:
    engine::TaskStatus OnUpdate() override;
};

class StopMove : public AITask {
public:
    void OnStart() override;
};

class TurnToLeft : public AITask {
public:
    void OnStart() override;
    engine::SharedBool left;
};

class AlwaysTrue : public AITask {};

} // namespace aitasks
