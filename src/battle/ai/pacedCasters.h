#pragma once

#include "battle/ai/AITask.h"

// The actions that cast at a paced rhythm. fightIntervel of the character's AI controller is the
// pause all of them share: they refuse to cast while it is above 0 and set it after a cast.
namespace aitasks {

// Waits skillIntervel (jittered by up to 0.2 s once) of time out of casting.
class PlaySkillWait : public AITask {
public:
    void OnAwake() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    engine::SharedFloat skillIntervel;

private:
    float _timer = 0.0f;
};

// Casts skillID every intervel once startTime has run out; a tap-move can hurry the next cast.
class PlaySkillInIntervel : public AITask {
public:
    static constexpr float kFightPause = 0.25f;
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;
    engine::SharedInt skillID;
    engine::SharedFloat intervel;
    engine::SharedFloat startTime{5.0f};
    engine::SharedBool isRandomIntervel;
    engine::SharedBool isRefreshIntervelWhenMove;

private:
    float _interval = 0.0f;
    float _timer = 0.0f;
    float _delay = 0.0f;
};

// Casts every intervel, choosing the skill by the direction to the target.
class PlaySkillInIntervelByDirection : public AITask {
public:
    static constexpr float kFightPause = 0.5f;
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;
    // The skill the direction picks: 0 when there is no target.
    int SkillForTarget() const;
    engine::SharedInt skillID, skillIDUp, skillIDUp2, skillIDDown, skillIDDown2;
    engine::SharedFloat intervel;

private:
    float _interval = 0.0f;
    float _timer = 0.0f;
};

// Casts once the listed summons are gone and the countdown ran out.
class PlaySkillByCallDead : public AITask {
public:
    void OnAwake() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    engine::SharedInt skillID;
    engine::SharedFloat startTime{5.0f};
    engine::SharedInt callIndexInOwner, callIndexInOwner1, callIndexInOwner2;

private:
    float _countdown = 0.0f;
};

} // namespace aitasks
