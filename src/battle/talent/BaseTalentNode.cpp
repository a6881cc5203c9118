/*
 * Keeps a talent's stored level, its upgrade costs and its place in the manager's level buckets in
 * step. OnInit reads the level and files the node; Upgrade checks the costs, pays, moves the node
 * to its next bucket and stores the level in one transaction. The buckets are keyed by the level
 * itself, so a node has to leave its bucket before its level changes.
 */
#include "battle/talent/BaseTalentNode.h"

#include <algorithm>

#include "app/SettingsKeys.h"
#include "battle/talent/TalentManager.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "progress/CoinManager.h"
#include "progress/StoreTransaction.h"
#include "progress/progressSettings.h"
#include "progress/storedValues.h"

void BaseTalentNode::OnInit() {
    _talentLevelKey = SettingsKeys::TalentLevel(name());
    engine::SettingsStore &store = progress::Settings();
    if (store.HasKey(_talentLevelKey)) {
        talentLevel = storedvalues::ReadClamped(store, _talentLevelKey, 0, talentMaxLevel).value_or(0);
    } else {
        store.SetInt(_talentLevelKey, 0);
        talentLevel = 0;
    }
    // Runs after the level is known, because the level picks the bucket.
    AddTalentInType();
}

bool BaseTalentNode::Deal(const TalentModel &model) {
    (void)model;
    return false;
}

int BaseTalentNode::GetNeedZuanshi() const {
    if (talentLevel >= 0 && talentLevel < static_cast<int>(upgradeMonengList.size()))
        return upgradeMonengList[static_cast<size_t>(talentLevel)];
    return -1;
}

int BaseTalentNode::GetNeedTianfishi() const {
    auto it = needStoneType.find(talentLevel);
    return it == needStoneType.end() ? -1 : it->second;
}

int BaseTalentNode::GetHasTianfushi() const {
    return CoinManager::GetInstance().GetTalentStone(talentType, std::max(1, talentLevel));
}

int BaseTalentNode::NeedStones() const {
    auto it = needStoneType.find(talentLevel);
    return it == needStoneType.end() ? 0 : it->second;
}

int BaseTalentNode::CheckLevelAndStones() const {
    // Tested before the price, so a finished talent answers kMaxLevel whatever the price list
    // holds.
    if (talentLevel > 3)
        return kMaxLevel;
    // Also the answer while the price list is still empty.
    if (talentLevel < 0 || talentLevel >= static_cast<int>(upgradeMonengList.size()))
        return kNoPrice;
    if (CoinManager::GetInstance().GetTalentStone(talentType, talentLevel) < NeedStones())
        return kStonesShort;
    return kUpgradeDone;
}

int BaseTalentNode::CanUpgrade() const {
    if (int code = CheckLevelAndStones(); code != kUpgradeDone)
        return code;
    if (CoinManager::GetInstance().GetCoin(CoinType::zuanshi) < GetNeedZuanshi())
        return kZuanshiShort;
    return kUpgradeDone;
}

int BaseTalentNode::Upgrade() {
    // The price is checked here too: an upgrade is never given for less than it costs.
    if (int code = CanUpgrade(); code != kUpgradeDone)
        return code;
    CoinManager &coins = CoinManager::GetInstance();
    int price = GetNeedZuanshi();
    int need = NeedStones();
    std::string what = "the upgrade of " + std::string(name());
    StoreTransaction tx;
    // Stones are counted per level: going from 2 to 3 takes four level-2 stones.
    if (need > 0 && !coins.SetTalentStone(talentType, talentLevel, -need))
        return kNotSaved;
    // Reading the balance again tells a real shortage from a payment that could not be stored.
    if (!coins.UseCoin(CoinType::zuanshi, price))
        return coins.GetCoin(CoinType::zuanshi) < price ? kZuanshiShort : kNotSaved;
    // Registered before the changes below, so that a failed commit can put the buckets and the
    // level back.
    if (manager) {
        tx.Keep(manager->talentTypeMap);
        tx.Keep(manager->originalTalentMap);
    }
    tx.Keep(talentLevel);
    // Looks up the bucket by the old level, so it must precede the increment.
    RemoveTalentInType();
    ++talentLevel;
    AddTalentInType();
    tx.store().SetInt(_talentLevelKey, talentLevel);
    return tx.Commit(what) ? kUpgradeDone : kNotSaved;
}

void BaseTalentNode::AddTalentInType() {
    // Levels 0 and 4 have no bucket, so an upgrade from 3 to 4 takes the node out without filing
    // it again.
    if (!manager || talentLevel < 1 || talentLevel > 3)
        return;
    std::erase(manager->originalTalentMap, this);
    manager->talentTypeMap[talentLevel].push_back(this);
}

void BaseTalentNode::RemoveTalentInType() {
    if (!manager)
        return;
    // A node found in this list is not looked for in the buckets.
    auto original = std::find(manager->originalTalentMap.begin(), manager->originalTalentMap.end(), this);
    if (original != manager->originalTalentMap.end()) {
        manager->originalTalentMap.erase(original);
        return;
    }
    auto bucket = manager->talentTypeMap.find(talentLevel);
    if (bucket == manager->talentTypeMap.end()) {
        engine::Log::Warning("remove talent in type : " + std::to_string(talentLevel));
        return;
    }
    std::erase(bucket->second, this);
    // Drops empty buckets, so no level stays listed without a talent.
    if (bucket->second.empty())
        manager->talentTypeMap.erase(bucket);
}
