/*
 * Overrides the animator's speed for the stay in one state and runs two separate clocks there, one
 * for the clip's end and one for a repeating trigger.
 */
#include "effects/AnimationSpeedController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

void AnimationSpeedController::OnStateEnter(engine::Animator &animator, const engine::AnimatorStateInfo &) {
    animator.SetSpeed(speed);
}

void AnimationSpeedController::OnStateUpdate(engine::Animator &animator, const engine::AnimatorStateInfo &state) {
    float dt = engine::Engine::Current().time().deltaTime();
    _tick += dt;
    // The clip lasts its length over speed; a speed not above 0 never finishes it.
    bool finished = false;
    if (speed > 0.0f) {
        // A 2-second clip at speed 2 counts as finished once _tick passes 1 second.
        finished = _tick > state.length / speed;
    } else if (!_reportedSpeed) {
        _reportedSpeed = true;
        engine::Log::Error("AnimationSpeedController on " + animator.gameObject()->name() +
                           ": speed must be above 0; the state never counts as finished");
    }
    // The test stays true after the end, so the parent is deactivated and "daiji" triggered again
    // on each further update until the state is left.
    if (finished) {
        if (isHideWhenFinishAnimation)
            if (engine::Transform *parent = animator.transform()->parent())
                parent->gameObject()->SetActive(false);
        if (finishToDaiji)
            animator.SetTrigger("daiji");
    }
    if (needToEye) {
        _eyeTick += dt;
        if (_eyeTick > eyeDuration) {
            // Restarting from zero drops any overshoot, so the real interval is eyeDuration
            // rounded up to a whole frame.
            _eyeTick = 0.0f;
            animator.SetTrigger("eye");
        }
    }
}

void AnimationSpeedController::OnStateExit(engine::Animator &animator, const engine::AnimatorStateInfo &) {
    animator.SetSpeed(1.0f);
}
