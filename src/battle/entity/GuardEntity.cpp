/*
 * Keeps a player's guard in step with the team lists, its slot and its skill button. Loading
 * enters it as a team item and in the back row. Dead takes it out of its row but does not remove
 * the item itself, while OnDeSpawn removes both. The slot is told of a death only if no rebirth
 * talent takes over.
 */
#include "battle/entity/GuardEntity.h"

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/entity/SlotEntity.h"
#include "battle/entity/kindStats.h"
#include "battle/entity/kindSupport.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/talent/TalentManager.h"
#include "data/BaseBuffModel.h"
#include "data/CharacterInfoConfig.h"
#include "engine/core/GameObject.h"

namespace {

constexpr int kTeachSniper = 201;
constexpr int kTeachMaster = 300;

SelfTeamManager *Team() {
    return Main::GetSelfTeamManager();
}

} // namespace

void GuardEntity::LoadFinish() {
    CharacterEntity::LoadFinish();
    if (!kinds::BeginPlayerSideLoad(*this))
        return;
    AddYingziEffect();
    SetLayer("Guard", gameObject());
    fieldOfView = 20.0f;
    // A guard whose hit points were carried over keeps them.
    kinds::ApplyLevelRow(*this, fightData.isHpFilled());
    fightData.refreshFightPerData();
    OnSpawn();
    ShowProgress();
    // The flag must match the list the guard is added to, because Dead and OnDeSpawn pick the list
    // to remove it from by this flag.
    characterInfo.isFront = false;
    if (SelfTeamManager *team = Team())
        team->AddBack(this);
    NewTeachUseSkill();
}

void GuardEntity::NewTeachUseSkill() {
    NewTeachManager *teach = Main::GetNewTeachManager();
    if (!teach)
        return;
    NewTeachType step;
    if (type == kTeachSniper)
        step = NewTeachType::Teach_10;
    else if (type == kTeachMaster)
        step = NewTeachType::Teach_8;
    else
        return;
    if (teach->IsPass(step))
        return;
    // The step is marked before the delayed cast starts, so a second guard of the type loading
    // during the wait does not cast again.
    teach->SetPass(step);
    mainhost::Start(TeachCastCor(engine::Handle<CharacterEntity>(this)), *this);
}

engine::Sequence GuardEntity::TeachCastCor(engine::Handle<CharacterEntity> guard) {
    co_await engine::WaitSeconds(kTeachCastDelay);
    // The handle is resolved only after the wait, as the guard may be gone by then.
    if (CharacterEntity *g = guard.Get()) {
        // A skill still running is stopped first to make way for the special skill.
        if (g->state == StateType::SkillState)
            g->StopCurrentSkill();
        g->PlaySpecialSkill(0);
    }
}

void GuardEntity::OnSpawn() {
    if (SelfTeamManager *team = Team())
        team->AddItem(this);
    gameObject()->SetActive(true);
    if (go)
        ShowProgress();
    kinds::Notify(GlobalUIVariables::ResetSkillBtn, NotificationArgs{index, static_cast<engine::Component *>(this)});
}

void GuardEntity::OnDeSpawn() {
    CharacterEntity::OnDeSpawn();
    if (SelfTeamManager *team = Team()) {
        if (characterInfo.isFront)
            team->RemoveFront(this);
        else
            team->RemoveBack(this);
        team->RemoveItem(this);
    }
    gameObject()->SetActive(false);
    CharacterHud::UpdateHpBar(*this, CharacterHud::BarKind::PlayerBlue, 0.0f);
}

void GuardEntity::Dead() {
    if (IsDying() || state == StateType::DeadState)
        return;
    CharacterEntity::Dead();
    if (const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(type))
        kinds::PlaySound(row->dead_audio);
    if (SelfTeamManager *team = Team()) {
        if (characterInfo.isFront)
            team->RemoveFront(this);
        else
            team->RemoveBack(this);
    }
    ShowProgress();
    kinds::Notify(GlobalUIVariables::SetSkillBtnLock, NotificationArgs{index, static_cast<engine::Component *>(this)});
    // When the talent deals with the death, the return leaves the slot untouched and the guard
    // stays its current one.
    if (Main::isFighting)
        if (TalentManager *talents = Main::GetTalentManager();
            talents && talents->Deal(TalentType::RebirthTalent, TalentModel{this}))
            return;
    // A slot that already holds another guard must not be told of this death.
    if (SlotEntity *slot = slotEntity.Get(); slot && slot->currentGuard.Get() == this)
        slot->GuardDead();
}

void GuardEntity::Clear() {
    // The base clear runs only if LeaveOwnTeam returns true.
    if (kinds::LeaveOwnTeam(*this))
        CharacterEntity::Clear();
}

void GuardEntity::OnLeaveScene() {
    CharacterEntity::OnLeaveScene();
    if (SlotEntity *slot = slotEntity.Get(); slot && slot->currentGuard.Get() == this)
        slot->GuardDead();
    if (SelfTeamManager *team = Team())
        team->RemoveItem(this);
}

void GuardEntity::ShowProgress() {
    kinds::RefreshBar(*this, CharacterHud::BarKind::PlayerBlue);
}

void GuardEntity::PlaySkill(int skillID, bool needMove) {
    CharacterEntity::PlaySkill(skillID, needMove);
}

bool GuardEntity::CanBuffBeAdded(const BaseBuffModel &buffModel) const {
    // Buffs aimed at enemy kinds, such as Fly or Boss, are refused.
    return buffModel.buffTargetType == BuffTargetType::All || buffModel.buffTargetType == BuffTargetType::Guard;
}
