/*
 * Fills the engine's task registry with the game's behaviour-tree tasks, so that trees can create
 * them by name and set their shared variables. RegisterAITasks is the entry: it looks up the
 * behaviour-tree system, stops if the names are already there, then runs the three group functions
 * and installs the idle hook. Each group function only adds to the registry it is handed, so their
 * order among themselves carries no dependency. IsPlayerSideOnly stands apart and answers from a
 * fixed list of names without touching the registry.
 */
#include "battle/ai/aiTasks.h"

#include <array>

#include "battle/ai/alertConditions.h"
#include "battle/ai/claimConditions.h"
#include "battle/ai/monsterActions.h"
#include "battle/ai/pacedCasters.h"
#include "battle/ai/simpleConditions.h"
#include "battle/ai/summonActions.h"
#include "battle/ai/targetConditions.h"
#include "battle/entity/CharacterEntity.h"
#include "engine/ai/BehaviorTreeSystem.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace aitasks;

// These are compared as plain text with task names, so a task renamed in its Register call must be
// renamed here too, or it silently stops counting as player-side only.
constexpr std::array<std::string_view, 2> kPlayerSideOnly = {"HasMonsterInRange", "HasMonsterInMoveToRange"};

void RegisterConditions(engine::DataClassRegistry<engine::Task> &t) {
    // This name is also the marker RegisterAITasks looks up to see whether the vocabulary is
    // present. If it is renamed or dropped, that check has to change with it.
    t.Register<IsAttack>("IsAttack");
    t.Register<IsBeaten>("IsBeaten");
    t.Register<IsMove>("IsMove");
    t.Register<IsInControl>("IsInControl");
    t.Register<IsWait>("IsWait");
    t.Register<IsDead>("IsDead");
    t.Register<IsIdle>("IsIdle");
    t.Register<IsOdd>("IsOdd");
    t.Register<IsFront>("IsFront");
    // Field pairs the name of a shared variable with a pointer to the member that holds it. The
    // compiler checks the member but not the string, so a wrong string only shows when a tree uses
    // it.
    t.Register<IsMoveToPoint>("IsMoveToPoint").Field("attackRange", &IsMoveToPoint::attackRange);
    t.Register<IsZuanchu>("IsZuanchu");
    t.Register<IsInPodun>("IsInPodun");
    t.Register<IsInPodunState>("IsInPodunState");
    t.Register<IsHpLess>("IsHpLess").Field("hp", &IsHpLess::hp);
    t.Register<IsXInRang>("IsXInRang").Field("x", &IsXInRang::x);
    t.Register<IsCallEnemyClear>("IsCallEnemyClear");
    t.Register<IsInRandom>("IsInRandom").Field("range", &IsInRandom::range);
    t.Register<IsInXunhuaPercent>("IsInXunhuaPercent");
    t.Register<HasBackCharacter>("HasBackCharacter");
    t.Register<HasChooseTarget>("HasChooseTarget");
    t.Register<HasTargetFront>("HasTargetFront");
    t.Register<IsTargetLeft>("IsTargetLeft");
    t.Register<IsTargetCanbeXunhua>("IsTargetCanbeXunhua");
    t.Register<IsTargetInRange>("IsTargetInRange").Field("range", &IsTargetInRange::range);
    t.Register<IsInAttackRange>("IsInAttackRange").Field("attackRange", &IsInAttackRange::attackRange);
    // Register returns an object that accepts further Field calls, so a task with several
    // variables is one chained statement.
    t.Register<IsTargetInAngle>("IsTargetInAngle")
        .Field("angleMin", &IsTargetInAngle::angleMin)
        .Field("angleMax", &IsTargetInAngle::angleMax);
    t.Register<IsTargetInRangeOnce>("IsTargetInRangeOnce").Field("range", &IsTargetInRangeOnce::range);
    // The fields serve two shapes: OnUpdate reads length and width when isNotRound is set, and
    // alertRange otherwise. A player-side owner uses alertRange alone.
    t.Register<HasTargetInRange>("HasTargetInRange")
        .Field("isNotRound", &HasTargetInRange::isNotRound)
        .Field("alertRange", &HasTargetInRange::alertRange)
        .Field("length", &HasTargetInRange::length)
        .Field("width", &HasTargetInRange::width);
    t.Register<IsShuijingInAlertRange>("IsShuijingInAlertRange")
        .Field("alertRange", &IsShuijingInAlertRange::alertRange);
    t.Register<IsTargetInAlertRange>("IsTargetInAlertRange")
        .Field("alertRange", &IsTargetInAlertRange::alertRange)
        .Field("containShuijing", &IsTargetInAlertRange::containShuijing);
    // The spelling intervel is part of the registered name and of the field name. Correcting it
    // here alone would cut off trees that use the present spelling.
    t.Register<IsTargetInAlertRangeByIntervel>("IsTargetInAlertRangeByIntervel")
        .Field("alertRange", &IsTargetInAlertRangeByIntervel::alertRange)
        .Field("intervel", &IsTargetInAlertRangeByIntervel::intervel)
        .Field("containShuijing", &IsTargetInAlertRangeByIntervel::containShuijing);
    // This task and the next are the two names in kPlayerSideOnly.
    t.Register<HasMonsterInRange>("HasMonsterInRange").Field("range", &HasMonsterInRange::range);
    t.Register<HasMonsterInMoveToRange>("HasMonsterInMoveToRange").Field("range", &HasMonsterInMoveToRange::range);
    t.Register<GetBackTargetInRandom>("GetBackTargetInRandom").Field("dontChange", &GetBackTargetInRandom::dontChange);
}

void RegisterMonsterActions(engine::DataClassRegistry<engine::Task> &t) {
    // Qualified because the using-directive makes aitasks names visible as if they were global, so
    // a bare PlaySkill would be ambiguous beside a global class of that name.
    t.Register<aitasks::PlaySkill>("PlaySkill").Field("skillID", &aitasks::PlaySkill::skillID);
    // The field is skillId here and in Zuanru, but skillID in the PlaySkill tasks that have one.
    // Each string follows its own member's spelling, so do not copy it from one task to another.
    t.Register<Zuanchu>("Zuanchu").Field("skillId", &Zuanchu::skillId);
    t.Register<Zuanru>("Zuanru").Field("skillId", &Zuanru::skillId);
    t.Register<PlaySkillWait>("PlaySkillWait").Field("skillIntervel", &PlaySkillWait::skillIntervel);
    t.Register<PlaySkillInIntervel>("PlaySkillInIntervel")
        .Field("skillID", &PlaySkillInIntervel::skillID)
        .Field("intervel", &PlaySkillInIntervel::intervel)
        .Field("startTime", &PlaySkillInIntervel::startTime)
        .Field("isRandomIntervel", &PlaySkillInIntervel::isRandomIntervel)
        .Field("isRefreshIntervelWhenMove", &PlaySkillInIntervel::isRefreshIntervelWhenMove);
    // The five skill fields are separate variables, not a list; a further direction needs a new
    // member and a new Field line.
    t.Register<PlaySkillInIntervelByDirection>("PlaySkillInIntervelByDirection")
        .Field("skillID", &PlaySkillInIntervelByDirection::skillID)
        .Field("skillIDUp", &PlaySkillInIntervelByDirection::skillIDUp)
        .Field("skillIDUp2", &PlaySkillInIntervelByDirection::skillIDUp2)
        .Field("skillIDDown", &PlaySkillInIntervelByDirection::skillIDDown)
        .Field("skillIDDown2", &PlaySkillInIntervelByDirection::skillIDDown2)
        .Field("intervel", &PlaySkillInIntervelByDirection::intervel);
    t.Register<PlaySkillByCallDead>("PlaySkillByCallDead")
        .Field("skillID", &PlaySkillByCallDead::skillID)
        .Field("startTime", &PlaySkillByCallDead::startTime)
        .Field("callIndexInOwner", &PlaySkillByCallDead::callIndexInOwner)
        .Field("callIndexInOwner1", &PlaySkillByCallDead::callIndexInOwner1)
        .Field("callIndexInOwner2", &PlaySkillByCallDead::callIndexInOwner2);
    t.Register<FindTarget>("FindTarget").Field("isAttackShuijing", &FindTarget::isAttackShuijing);
    t.Register<GetNearestTarget>("GetNearestTarget");
    t.Register<GetShuijingAsTarget>("GetShuijingAsTarget");
    t.Register<GetSelectTarget>("GetSelectTarget");
    // The four bounds are registered one by one, and nothing here checks that a minimum lies below
    // its maximum. MoveRandom uses the same four names, but for members of its own.
    t.Register<CheckAreaHasMonster>("CheckAreaHasMonster")
        .Field("xMin", &CheckAreaHasMonster::xMin)
        .Field("xMax", &CheckAreaHasMonster::xMax)
        .Field("yMin", &CheckAreaHasMonster::yMin)
        .Field("yMax", &CheckAreaHasMonster::yMax);
    t.Register<MoveToTarget>("MoveToTarget");
    t.Register<GoAhead>("GoAhead");
    t.Register<MoveRandom>("MoveRandom")
        .Field("xMin", &MoveRandom::xMin)
        .Field("xMax", &MoveRandom::xMax)
        .Field("yMin", &MoveRandom::yMin)
        .Field("yMax", &MoveRandom::yMax);
    t.Register<SetPosition>("SetPosition").Field("xPosition", &SetPosition::xPosition);
    t.Register<StartTimer>("StartTimer").Field("startTime", &StartTimer::startTime);
    t.Register<WaitForTapSkill>("WaitForTapSkill");
    t.Register<ChangeBig>("ChangeBig").Field("value", &ChangeBig::value);
}

void RegisterSummonActions(engine::DataClassRegistry<engine::Task> &t) {
    t.Register<SetPlayerAsTarget>("SetPlayerAsTarget");
    t.Register<SetFrontAsTarget>("SetFrontAsTarget");
    t.Register<SetMinHpFriendAsTarget>("SetMinHpFriendAsTarget");
    t.Register<StopMove>("StopMove");
    t.Register<TurnToLeft>("TurnToLeft").Field("left", &TurnToLeft::left);
    // Takes no Field, like the other tasks that have no variables to expose here.
    t.Register<AlwaysTrue>("AlwaysTrue");
}

// Run through the system's hook for the stock idle action. The task it receives is an engine task
// and not an AITask, so there is no bound character to ask for and the owner is cast here at each
// call.
void IdleStart(engine::Task &task) {
    CharacterEntity *c = engine::HandleCast<CharacterEntity>(task.owner()).Get();
    // A null result covers both an owner that is gone and one that is not a character; the state
    // test leaves an already idle character's animation alone.
    if (c && c->state != StateType::IdleState)
        c->PlayIdleAnimation(true);
}

} // namespace

void RegisterAITasks(engine::Engine &engine) {
    // The pointer is null when the engine has no behaviour-tree system, and registration is then
    // skipped without a message.
    auto *system = engine.GetSystem<engine::BehaviorTreeSystem>();
    // A second registration on one engine would only log every name twice.
    if (!system || system->tasks().Find("IsAttack"))
        return;
    RegisterConditions(system->tasks());
    RegisterMonsterActions(system->tasks());
    RegisterSummonActions(system->tasks());
    // Set behind the same guard as the names, so a repeated call does not install the hook again.
    system->SetIdleStartHook(&IdleStart);
}

namespace aitasks {

bool IsPlayerSideOnly(std::string_view taskName) {
    // A linear walk is enough for two names. The match is exact and case-sensitive, so an unknown
    // or misspelt name returns false, just like a task open to both sides.
    for (std::string_view name : kPlayerSideOnly)
        if (name == taskName)
            return true;
    return false;
}

} // namespace aitasks
