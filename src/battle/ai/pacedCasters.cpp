/*
 * Spaces out skill casts so that several casting tasks on one character do not fire together. Each
 * task keeps its own timer, while the two interval tasks also set fightIntervel on the AI
 * controller after checking that it has run out. PlaySkillByCallDead respects that pause but does
 * not set it, and PlaySkillWait ignores it. These classes do not count the pause down themselves.
 */
#include "battle/ai/pacedCasters.h"

#include <algorithm>
#include <cmath>

#include "battle/ai/AIController.h"
#include "battle/ai/aiQueries.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"

namespace aitasks {

namespace {

constexpr float kJitter = 0.2f;

// The state alone does not tell which skill is running, so the id of the current one is compared
// too.
bool Casting(const CharacterEntity &c, int skillId) {
    if (c.state != StateType::SkillState || !c.skillController)
        return false;
    SkillObject *current = c.skillController->GetCurrentSkill();
    return current && current->skillId() == skillId;
}

bool Busy(const CharacterEntity &c) {
    return c.state == StateType::SkillState || c.state == StateType::ControlState;
}

// Without a controller the pause reads as 0 and setting it does nothing, so only the task's own
// timer paces the character.
float FightIntervel(const CharacterEntity &c) {
    return c.aiController ? c.aiController->fightIntervel : 0.0f;
}

void SetFightIntervel(CharacterEntity &c, float value) {
    if (c.aiController)
        c.aiController->fightIntervel = value;
}

} // namespace

void PlaySkillWait::OnAwake() {
    AITask::OnAwake();
    // Written back into skillIntervel itself: 3 s becomes a fixed value between 2.8 and 3.2 s.
    skillIntervel.SetValue(skillIntervel.Value() + aiqueries::RandomRange(-kJitter, kJitter));
}

void PlaySkillWait::OnStart() {
    _timer = 0.0f;
}

engine::TaskStatus PlaySkillWait::OnUpdate() {
    CharacterEntity *c = character();
    if (c && c->state == StateType::SkillState)
        return engine::TaskStatus::Running;
    _timer += deltaTime();
    return _timer > skillIntervel.Value() ? engine::TaskStatus::Success : engine::TaskStatus::Running;
}

void PlaySkillInIntervel::OnAwake() {
    AITask::OnAwake();
    // Drawn once, so an intervel of 4 with the random part stays at one value between 4 and 5 for
    // the task's life.
    _interval = intervel.Value() + (isRandomIntervel.Value() ? aiqueries::RandomRange(0.0f, 1.0f) : 0.0f);
    // The first cast may come at once.
    _timer = _interval;
    _delay = startTime.Value();
}

engine::TaskStatus PlaySkillInIntervel::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    float dt = deltaTime();
    if (_delay > 0.0f) {
        _delay -= dt;
        return engine::TaskStatus::Failure;
    }
    if (isRefreshIntervelWhenMove.Value() && c->characterInfo.refreshSkillIntervelWhenMove) {
        c->characterInfo.refreshSkillIntervelWhenMove = false;
        // Leaves just over 0.1 s to go. With an interval of 4 and steps of 0.04 s the timer reads
        // 3.94, 3.98 and then 4.02, which casts. The shared pause is cleared as well, or it could
        // hold the hurried cast back.
        _timer = _interval - 0.1f;
        SetFightIntervel(*c, 0.0f);
    } else if (Casting(*c, skillID.Value())) {
        // The timer stands still while this very skill runs, so the interval is measured from its
        // end. Other skills let it run on.
        return engine::TaskStatus::Failure;
    }
    _timer += dt;
    // A blocked cast keeps its elapsed time and goes off on the first update that finds the
    // character free.
    if (_timer <= _interval || Busy(*c) || FightIntervel(*c) > 0.0f)
        return engine::TaskStatus::Failure;
    SetFightIntervel(*c, kFightPause);
    c->PlaySkill(skillID.Value(), false);
    _timer = 0.0f;
    return engine::TaskStatus::Success;
}

void PlaySkillInIntervelByDirection::OnAwake() {
    AITask::OnAwake();
    _interval = intervel.Value();
    _timer = _interval;
}

// Below 20 the plain skill serves both up and down. Above that the sign of y picks the side: an
// angle of 50 upward gives skillIDUp and 80 gives skillIDUp2. An id of 0 in the second field means
// there is none, and the first covers the steep angles too.
int PlaySkillInIntervelByDirection::SkillForTarget() const {
    CharacterEntity *c = character();
    CharacterEntity *t = c ? c->target.Get() : nullptr;
    if (!t)
        return 0;
    engine::Vector3 u = (t->GetPosition() - c->GetPosition()).Normalized();
    float a = aiqueries::AngleToX(u);
    if (a < 20.0f)
        return skillID.Value();
    if (u.y > 0.0f)
        return a < 70.0f || skillIDUp2.Value() == 0 ? skillIDUp.Value() : skillIDUp2.Value();
    return a < 70.0f || skillIDDown2.Value() == 0 ? skillIDDown.Value() : skillIDDown2.Value();
}

engine::TaskStatus PlaySkillInIntervelByDirection::OnUpdate() {
    CharacterEntity *c = character();
    if (!c || Casting(*c, skillID.Value()))
        return engine::TaskStatus::Failure;
    _timer += deltaTime();
    if (_timer <= _interval || Busy(*c) || FightIntervel(*c) > 0.0f)
        return engine::TaskStatus::Failure;
    // Without a target nothing is cast, yet the timer restarts, so the next try comes a whole
    // interval later.
    if (c->target.Get())
        c->PlaySkill(SkillForTarget(), false);
    _timer = 0.0f;
    SetFightIntervel(*c, kFightPause);
    return engine::TaskStatus::Success;
}

void PlaySkillByCallDead::OnAwake() {
    AITask::OnAwake();
    _countdown = startTime.Value();
}

void PlaySkillByCallDead::OnStart() {
    CharacterEntity *c = character();
    if (!c || c->state == StateType::SkillState || FightIntervel(*c) > 0.0f || _countdown > 0.0f)
        return;
    // An index of -1 is an unused entry. One living summon is enough to hold the cast back, while
    // an index that is not in the list counts as gone, so the first cast needs no earlier summon.
    for (int index : {callIndexInOwner.Value(), callIndexInOwner1.Value(), callIndexInOwner2.Value()}) {
        auto it = c->callEntityList.find(index);
        if (index != -1 && it != c->callEntityList.end() && aiqueries::IsAlive(it->second.Get()))
            return;
    }
    c->PlaySkill(skillID.Value(), false);
}

engine::TaskStatus PlaySkillByCallDead::OnUpdate() {
    CharacterEntity *c = character();
    // The countdown stands still during any skill. OnStart casts only after it has reached 0.
    if (c && c->state != StateType::SkillState && _countdown > 0.0f)
        _countdown -= deltaTime();
    // Kept: it always fails, so the tree moves on and starts it again on its next pass.
    return engine::TaskStatus::Failure;
}

} // namespace aitasks
