#pragma once

#include "engine/anim/StateMachineBehaviour.h"

// On an animation state: plays it at speed and, once its clip has had its time, hides the
// animator's parent object and/or returns to "daiji"; with needToEye it fires "eye" every
// eyeDuration seconds. Leaving the state sets the speed back to 1.
class AnimationSpeedController : public engine::StateMachineBehaviour {
public:
    float speed = 1.0f;
    bool isHideWhenFinishAnimation = false;
    bool finishToDaiji = false;
    bool needToEye = false;
    float eyeDuration = 0.0f;

    void OnStateEnter(engine::Animator &animator, const engine::AnimatorStateInfo &state) override;
    void OnStateUpdate(engine::Animator &animator, const engine::AnimatorStateInfo &state) override;
    void OnStateExit(engine::Animator &animator, const engine::AnimatorStateInfo &state) override;

private:
    // Kept: never reset, so a second entry into the state counts as finished at once.
    float _tick = 0.0f;
    float _eyeTick = 0.0f;
    bool _reportedSpeed = false;
};
