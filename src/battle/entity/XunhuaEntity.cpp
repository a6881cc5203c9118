/*
 * Puts a character on the player's side with fixed stats, counts it for the kill-enemy tasks and
 * takes it away when its time is up. LoadFinish does the set-up and calls OnSpawn to join the
 * team; Update then runs duration down and ends in Clear, which leaves the team before the base
 * clean-up.
 */
#include "battle/entity/XunhuaEntity.h"

#include "app/Main.h"
#include "battle/entity/kindSupport.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/TaskManager.h"
#include "engine/core/GameObject.h"
#include "progress/KillEnemyCountManager.h"

namespace {

constexpr int64_t kHitPoints = 300;

SelfTeamManager *Team() {
    return Main::GetSelfTeamManager();
}

} // namespace

void XunhuaEntity::OnInit(std::shared_ptr<EntityModel> model) {
    _isXunhua = true;
    CharacterEntity::OnInit(std::move(model));
}

void XunhuaEntity::LoadFinish() {
    CharacterEntity::LoadFinish();
    // Without a body nothing below runs: no stats, no place in the team and no count for the
    // tasks.
    if (!kinds::BeginPlayerSideLoad(*this))
        return;
    SetLayer("CallEntity", gameObject());
    fieldOfView = 20.0f;
    AddYingziEffect();
    OnSpawn();
    fightData.SetHitPoints(kHitPoints, kHitPoints);
    fightData.setAttr(AttributeType::PHYSICS_AP, 20);
    fightData.setAttr(AttributeType::MAGIC_AP, 20);
    fightData.setAttr(AttributeType::PHYSICS_DEF, 5);
    fightData.setAttr(AttributeType::MAGIC_DEF, 5);
    fightData.setAttr(AttributeType::CRIT, 50);
    fightData.setAttr(AttributeType::SPEED, 100);
    fightData.refreshFightPerData();
    // OnSpawn may have drawn the bar already, but before the hit points were set, so it is drawn
    // again at 300 of 300.
    ShowProgress();
    // Front-line for the AI, but not in the front list, as designed.
    characterInfo.isFront = true;
    // Counted before the check, so that a task reading the count finds this character in it.
    KillEnemyCountManager::AddXunhuaCount();
    if (TaskManager *tasks = Main::GetTaskManager())
        tasks->CheckTaskFinish(TaskType::KILL_ENEMY, kNoEnemyKind);
}

void XunhuaEntity::OnSpawn() {
    if (SelfTeamManager *team = Team())
        team->AddItem(this);
    gameObject()->SetActive(true);
    if (go)
        ShowProgress();
}

void XunhuaEntity::Update() {
    CharacterEntity::Update();
    // kEndless is stored and not computed, so the exact float comparison holds.
    if (characterInfo.isDead || duration == kEndless)
        return;
    // Kept: the lifetime runs down while frozen too, as designed.
    duration -= kinds::FrameTime();
    if (duration < 0.0f)
        Clear();
}

void XunhuaEntity::Clear() {
    if (kinds::LeaveOwnTeam(*this))
        CharacterEntity::Clear();
}

void XunhuaEntity::ShowProgress() {
    kinds::RefreshBar(*this, CharacterHud::BarKind::PlayerBlue);
}
