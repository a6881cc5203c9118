/*
 * Runs one back-line place that offers several careers and keeps the guards made for them. TurnTo
 * records the choice and starts CreateCor for a career without a guard or SwitchCor for one
 * already kept. Both play the effect, wait, let a freeze of the old guard pass, take it off the
 * field and bring in the other. guardEntityList maps careers to guards, currentGuard is the one on
 * the field, and currentGuardIndex is its place in guardTypeList, with -1 for none. GuardDead
 * brings the placeholder back.
 */
#include "battle/entity/SlotEntity.h"

#include <algorithm>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/GuardEntity.h"
#include "battle/entity/kindSupport.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/CharacterInfoConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr const char *kSwitchEffect = "Go/switchcareer/switchcareer";

// A guard with no hit points, one that is dying and one marked dead all fail, which keeps
// SwitchCor from bringing them back in.
bool Alive(const CharacterEntity &guard) {
    return guard.fightData.hp > 0 && !guard.IsDying() && !guard.characterInfo.isDead;
}

} // namespace

void SlotEntity::OnEnable() {
    currentGuardIndex = -1;
    guardEntityList.clear();
    SetPlaceholderShown(true);
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->AddSlot(this);
}

void SlotEntity::Update() {
    _tick += kinds::FrameTime();
    if (_tick <= kHealInterval)
        return;
    _tick = 0.0f;
    CharacterEntity *current = currentGuard.Get();
    for (auto &[career, handle] : guardEntityList) {
        CharacterEntity *guard = handle.Get();
        // Only guards waiting off the field are healed; the one on the field is left out.
        if (!guard || guard == current)
            continue;
        // Kept: the heal is a share of the current hit points, not of the maximum, as designed.
        int64_t gain = static_cast<int64_t>(MyGameManager::selfCurvePercent * static_cast<float>(guard->fightData.hp));
        // With a share of 0.05, a guard at 900 gains 45; one at 990 of 1000 gains 49 (49.5 cut
        // down) and is capped at 1000. A guard at 0 gains 0, so this heal cannot bring anyone back
        // to life.
        guard->fightData.hp = std::min(guard->fightData.hp + gain, guard->fightData.maxHP);
    }
}

void SlotEntity::ShowSwitchPanel() {
    // The panel takes two careers at most: a list of one sends that career and 0, and an empty or
    // longer list sends 0 and 0.
    bool shortList = guardTypeList.size() == 1 || guardTypeList.size() == 2;
    int first = shortList ? guardTypeList[0] : 0;
    int second = shortList && guardTypeList.size() == 2 ? guardTypeList[1] : 0;
    kinds::Notify(GlobalUIVariables::OpenSwitchCareerViewAction,
                  NotificationArgs{static_cast<engine::Component *>(this), first, second, currentGuardIndex});
}

SlotTurn SlotEntity::TurnTo(int type) {
    auto found = std::find(guardTypeList.begin(), guardTypeList.end(), type);
    if (found == guardTypeList.end())
        return SlotTurn::NotOffered;
    // Choosing 300 from the list 201, 300 gives index 1. It must be set before the sequence
    // starts, because CreateGuard reads the career through it after the delay.
    currentGuardIndex = static_cast<int>(found - guardTypeList.begin());
    SetPlaceholderShown(false);
    auto existing = guardEntityList.find(type);
    // An entry whose guard has been destroyed counts as missing, so the career gets a new guard.
    if (existing != guardEntityList.end() && existing->second.Get()) {
        StartSequence(SwitchCor(type));
        return SlotTurn::SwitchedBack;
    }
    StartSequence(CreateCor());
    return SlotTurn::NewGuard;
}

// False for a career not yet created as well as for a guard that is destroyed, dying or dead.
bool SlotEntity::HoldsLivingGuard(int type) const {
    auto it = guardEntityList.find(type);
    const CharacterEntity *guard = it != guardEntityList.end() ? it->second.Get() : nullptr;
    return guard && Alive(*guard);
}

void SlotEntity::GuardDead() {
    SetPlaceholderShown(true);
    ClearCurrentEntity();
}

void SlotEntity::ClearCurrentEntity() {
    // The career list stays whole: a slot whose guard died still offers both careers.
    if (CharacterEntity *guard = currentGuard.Get()) {
        // The entry is found by the guard itself, not by career, and erase hands back the next
        // position, so the loop goes on correctly after a removal. With the entry gone, choosing
        // that career again creates a new guard.
        for (auto it = guardEntityList.begin(); it != guardEntityList.end();)
            it = it->second.Get() == guard ? guardEntityList.erase(it) : std::next(it);
        loadedGuardList.erase(std::remove(loadedGuardList.begin(), loadedGuardList.end(), guard->type),
                              loadedGuardList.end());
    }
    currentGuard = {};
    currentGuardIndex = -1;
}

void SlotEntity::CreateGuard() {
    // An index of -1 or past the end means that no career is chosen, and nothing is created.
    if (currentGuardIndex < 0 || currentGuardIndex >= static_cast<int>(guardTypeList.size()))
        return;
    int career = guardTypeList[currentGuardIndex];
    const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(career);
    EntityManager *entities = Main::GetEntityManager();
    if (!row || row->path.empty() || !entities)
        return;
    EntityModel model;
    model.id = entities->CreateID();
    model.path = row->path;
    model.position = transform()->position();
    model.scale = engine::Vector3::One();
    engine::Handle<SlotEntity> self(this);
    int slotIndex = index;
    int rowType = row->type;
    // Gives the guard its button index, slot and type as part of the spawn. It captures local
    // variables by reference, so it must not be run after this function has returned.
    GuardEntity *guard = entities->OnSpawn<GuardEntity>(std::move(model), [&](GuardEntity &g) {
        g.index = slotIndex;
        g.slotEntity = self;
        g.type = rowType;
    });
    if (!guard)
        return;
    currentGuard = engine::Handle<CharacterEntity>(guard);
    // Replaces an older entry for the same career; loadedGuardList below takes each career once.
    guardEntityList[career] = currentGuard;
    if (std::find(loadedGuardList.begin(), loadedGuardList.end(), career) == loadedGuardList.end())
        loadedGuardList.push_back(career);
}

// Brings a kept guard back with the hit points it has, including those healed while it waited, and
// ties it to this slot again.
void SlotEntity::Enter(CharacterEntity &guard) {
    currentGuard = engine::Handle<CharacterEntity>(&guard);
    SetPlaceholderShown(false);
    guard.OnSpawn();
    if (auto *kind = dynamic_cast<GuardEntity *>(&guard))
        kind->slotEntity = engine::Handle<SlotEntity>(this);
}

engine::Sequence SlotEntity::CreateCor() {
    PlaySwitchEffect();
    co_await engine::WaitSeconds(_delayTime);
    if (currentGuard.Get()) {
        // A frozen guard is not taken away until its freeze ends. The handle is read anew each
        // frame, as the guard may disappear meanwhile, and checked once more after the loop.
        while (CharacterEntity *old = currentGuard.Get()) {
            if (!old->isStop())
                break;
            co_await engine::NextFrame{};
        }
        if (CharacterEntity *old = currentGuard.Get()) {
            // The slot notes the old guard's hit points before it leaves. The guard stays in
            // guardEntityList, so TurnTo can switch back to it later.
            hp = old->fightData.hp;
            maxhp = old->fightData.maxHP;
            old->StopCurrentSkill();
            old->OnDeSpawn();
        }
    }
    CreateGuard();
}

engine::Sequence SlotEntity::SwitchCor(int type) {
    PlaySwitchEffect();
    // The leaving guard cannot be chosen as a target during the delay. This is undone before it is
    // put away, or it would come back untouchable.
    if (CharacterEntity *old = currentGuard.Get())
        old->characterInfo.canBeAttack = false;
    co_await engine::WaitSeconds(_delayTime);
    if (!currentGuard.Get()) {
        // The current guard died meanwhile: the chosen one comes in with its own hit points, and
        // only when it is alive.
        auto chosen = guardEntityList.find(type);
        if (CharacterEntity *next = chosen != guardEntityList.end() ? chosen->second.Get() : nullptr;
            next && Alive(*next))
            Enter(*next);
        co_return;
    }
    while (CharacterEntity *old = currentGuard.Get()) {
        if (!old->isStop())
            break;
        co_await engine::NextFrame{};
    }
    CharacterEntity *old = currentGuard.Get();
    // The guard may also vanish while the loop waits for its freeze to end; the switch then stops
    // here.
    if (!old)
        co_return;
    old->StopCurrentSkill();
    old->characterInfo.canBeAttack = true;
    old->OnDeSpawn();
    // Emptied before the chosen guard is looked up: if that one is no longer alive, the slot is
    // left without a guard and shows its placeholder.
    currentGuard = {};
    auto chosen = guardEntityList.find(type);
    if (CharacterEntity *next = chosen != guardEntityList.end() ? chosen->second.Get() : nullptr; next && Alive(*next))
        Enter(*next);
    else
        SetPlaceholderShown(true);
}

void SlotEntity::PlaySwitchEffect() {
    kinds::PlayEffectAt(kSwitchEffect, kSwitchEffectSeconds, transform()->position());
}

void SlotEntity::SetPlaceholderShown(bool shown) {
    if (engine::GameObject *placeholder = originalObject.Get())
        placeholder->SetActive(shown);
}
