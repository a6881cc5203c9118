/*
 * Runs a summon whose strength is taken from its owner. LoadFinish scales the owner's stats by the
 * summon record, rolls the starting buffs and joins the team and its front line. Update then
 * counts duration down and calls Dead when it runs out; Dead leaves the front line, while Clear
 * also leaves the team list and hands over to the character's own removal.
 */
#include "battle/entity/CallEntity.h"

#include "app/Main.h"
#include "battle/entity/CallEntityModel.h"
#include "battle/entity/kindSupport.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/BaseBuffModel.h"
#include "data/CallEntitySkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace {

SelfTeamManager *Team() {
    return Main::GetSelfTeamManager();
}

// Truncates toward zero: 30 percent of 250 gives 75, and 50 percent of 33 gives 16.
int Share(int value, float percent) {
    return static_cast<int>(static_cast<float>(value) * percent / 100.0f);
}

} // namespace

void CallEntity::LoadFinish() {
    CharacterEntity::LoadFinish();
    if (!kinds::BeginPlayerSideLoad(*this))
        return;
    SetLayer("CallEntity", gameObject());
    fieldOfView = 20.0f;
    auto *record = dynamic_cast<const CallEntityModel *>(model());
    if (record)
        owner = record->owner;
    // The base load read the body's flag; the summon record decides.
    if (record && record->skillModel)
        characterInfo.canBeAttack = record->skillModel->canBeAttack;
    // Has to follow the canBeAttack assignment above, because AddYingziEffect does nothing for a
    // character that cannot be attacked.
    AddYingziEffect();
    OnSpawn();
    CharacterEntity *master = owner.Get();
    const CallEntitySkillEventModel *shares = record ? record->skillModel.get() : nullptr;
    if (master && shares) {
        int64_t hitPoints =
            static_cast<int64_t>(static_cast<float>(master->fightData.maxHP) * shares->hp_percnet / 100.0f);
        // Current and maximum are the same value, so the summon starts at full health: an owner
        // maximum of 2000 at 40 percent gives 800 for both.
        fightData.SetHitPoints(hitPoints, hitPoints);
        const FightData &from = master->fightData;
        fightData.setAttr(AttributeType::PHYSICS_AP,
                          Share(from.getAttr(AttributeType::PHYSICS_AP), shares->atk_percnet));
        fightData.setAttr(AttributeType::MAGIC_AP, Share(from.getAttr(AttributeType::MAGIC_AP), shares->mag_percnet));
        fightData.setAttr(AttributeType::PHYSICS_DEF,
                          Share(from.getAttr(AttributeType::PHYSICS_DEF), shares->def_percnet));
        fightData.setAttr(AttributeType::MAGIC_DEF,
                          Share(from.getAttr(AttributeType::MAGIC_DEF), shares->mag_def_percnet));
        fightData.setAttr(AttributeType::CRIT, Share(from.getAttr(AttributeType::CRIT), shares->crt_percnet));
    }
    // The walk speed is the fixed constant, not a share of the owner's.
    fightData.setAttr(AttributeType::SPEED, kWalkSpeed);
    fightData.refreshFightPerData();
    // Each buff is rolled separately: a rate of 30 passes on draws of 0 to 29, and a rate of 0
    // never passes.
    if (record)
        for (const BuffRateInfo &buff : record->buffList)
            if (static_cast<float>(engine::Engine::Current().random().Range(0, 100)) < buff.rate)
                AddBuff(buff.buffID, this, false);
    ShowProgress();
    isMagic = master ? master->isMagic : isMagic;
    if (SelfTeamManager *team = Team())
        team->AddFront(this);
    characterInfo.isFront = true;
}

void CallEntity::OnSpawn() {
    if (SelfTeamManager *team = Team())
        team->AddItem(this);
    gameObject()->SetActive(true);
    if (go && characterInfo.progressHeight != 0.0f)
        ShowProgress();
}

void CallEntity::OnDeSpawn() {
    CharacterEntity::OnDeSpawn();
    if (SelfTeamManager *team = Team()) {
        team->RemoveItem(this);
        team->RemoveFront(this);
    }
    gameObject()->SetActive(false);
    ShowProgress();
}

void CallEntity::Update() {
    if (isStop())
        return;
    CharacterEntity::Update();
    // The base update may have ended this life, in which case the countdown must not go on.
    if (state == StateType::DeadState || characterInfo.isDead)
        return;
    duration -= kinds::FrameTime();
    if (duration < 0.0f)
        Dead();
}

void CallEntity::Dead() {
    // Repeats the base method's test, because the base returning early would not keep the sound
    // from playing a second time.
    if (IsDying() || state == StateType::DeadState)
        return;
    CharacterEntity::Dead();
    // A summon that runs out of time can still have health left; zeroing it makes the bar show
    // empty.
    fightData.hp = 0;
    ShowProgress();
    kinds::PlaySound(dead_audio);
    if (SelfTeamManager *team = Team())
        team->RemoveFront(this);
}

void CallEntity::Clear() {
    // Tested before the base call, which raises isDead itself.
    if (characterInfo.isDead)
        return;
    if (SelfTeamManager *team = Team())
        team->RemoveItem(this);
    fightData.hp = 0;
    CharacterEntity::Clear();
}

void CallEntity::ShowProgress() {
    kinds::RefreshBar(*this, CharacterHud::BarKind::PlayerBlue);
}

bool CallEntity::CanBuffBeAdded(const BaseBuffModel &buffModel) const {
    if (buffModel.buffTargetType == BuffTargetType::All)
        return true;
    // Anything not aimed at all targets is decided by the owner, and refused once the owner is
    // gone.
    CharacterEntity *master = owner.Get();
    return master && master->CanBuffBeAdded(buffModel);
}
