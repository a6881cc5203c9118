/*
 * Turns facts about a character, or a random draw, into the success or failure that steers the
 * behaviour tree. Evaluating is not always free of effects: IsIdle and IsOdd flip a flag, and
 * IsInPodun stops a running skill, so an extra call changes what follows. IsOdd and the two chance
 * tests do not look at the character at all.
 */
#include "battle/ai/simpleConditions.h"

#include "app/Main.h"
#include "battle/ai/aiQueries.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/talent/TalentManager.h"

namespace aitasks {

template <StateType S> engine::TaskStatus StateIs<S>::OnUpdate() {
    CharacterEntity *c = character();
    return Result(c && c->state == S);
}

// The template's body lives in this source file, so each state used elsewhere must be instantiated
// here; a new alias in the header without its line would fail to link.
template class StateIs<StateType::SkillState>;
template class StateIs<StateType::BeatenState>;
template class StateIs<StateType::MoveState>;
template class StateIs<StateType::ControlState>;
template class StateIs<StateType::WaitState>;

engine::TaskStatus IsDead::OnUpdate() {
    CharacterEntity *c = character();
    return Result(c && c->fightData.hp <= 0);
}

engine::TaskStatus IsIdle::OnUpdate() {
    CharacterEntity *c = character();
    if (!c || c->state != StateType::IdleState)
        return engine::TaskStatus::Failure;
    // The flag flips only while idle, so the alternation resumes where it stopped when the
    // character comes back to idle.
    bool result = _flag;
    _flag = !_flag;
    return Result(result);
}

engine::TaskStatus IsOdd::OnUpdate() {
    bool result = _flag;
    _flag = !_flag;
    return Result(result);
}

engine::TaskStatus IsFront::OnUpdate() {
    CharacterEntity *c = character();
    return Result(c && c->characterInfo.isFront);
}

engine::TaskStatus IsMoveToPoint::OnUpdate() {
    CharacterEntity *c = character();
    return Result(c && c->characterInfo.isMoveToPoint);
}

engine::TaskStatus IsZuanchu::OnUpdate() {
    CharacterEntity *c = character();
    return Result(c && c->characterInfo.isZuanchu);
}

// breakDun is not cleared here, so the condition holds on each evaluation for as long as the flag
// stays set.
engine::TaskStatus IsInPodun::OnUpdate() {
    CharacterEntity *c = character();
    if (!c || c->characterInfo.characterType != CharacterType::dun || !c->characterInfo.breakDun)
        return engine::TaskStatus::Failure;
    if (c->state == StateType::SkillState)
        c->StopCurrentSkill();
    return engine::TaskStatus::Success;
}

// Looks at characterType alone; breakDun plays no part.
engine::TaskStatus IsInPodunState::OnUpdate() {
    CharacterEntity *c = character();
    return Result(c && c->characterInfo.characterType == CharacterType::normal);
}

engine::TaskStatus IsHpLess::OnUpdate() {
    CharacterEntity *c = character();
    if (!c)
        return engine::TaskStatus::Failure;
    // Cast before dividing, so 30 of 120 gives 0.25 and not a whole-number quotient. hp must be a
    // fraction such as 0.25, not 25.
    float share = static_cast<float>(c->fightData.hp) / static_cast<float>(c->fightData.maxHP);
    return Result(share <= hp.Value());
}

engine::TaskStatus IsXInRang::OnUpdate() {
    CharacterEntity *c = character();
    return Result(c && c->GetPosition().x < x.Value());
}

// A dead summon that is still listed counts as present, unlike in PlaySkillByCallDead, which tests
// whether it lives.
engine::TaskStatus IsCallEnemyClear::OnUpdate() {
    CharacterEntity *c = character();
    return Result(c && c->callEntityList.empty());
}

engine::TaskStatus IsInRandom::OnUpdate() {
    return Result(aiqueries::RandomRange(0.0f, 100.0f) < range.Value());
}

engine::TaskStatus IsInXunhuaPercent::OnUpdate() {
    TalentManager *talents = Main::GetTalentManager();
    // Without a talent manager the chance is 0, and no draw lies below that.
    int percent = talents ? talents->xunhuaPercent : 0;
    return Result(aiqueries::RandomRange(0.0f, 100.0f) < static_cast<float>(percent));
}

} // namespace aitasks
