/*
 * Loads character levels and bought flags from the settings store and carries out level-ups and
 * purchases paid through CoinManager. OnInit fills both maps from CharacterInfoConfig, so the
 * config tables must be loaded before it. The queries read the maps, not the store. Upgrade and
 * SetBuy make their checks first, then change currency, map and store inside one StoreTransaction,
 * so that a failed save undoes them together.
 */
#include "progress/CharacterLevelManager.h"

#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "app/SettingsKeys.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/TranslateConfig.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progress/CoinManager.h"
#include "progress/StoreTransaction.h"
#include "progress/progressSettings.h"
#include "progress/storedValues.h"

namespace {

constexpr int kHighestLevelText = 12;

} // namespace

void CharacterLevelManager::OnInit() {
    InitCharacterLevel();
    InitCharBuy();
}

void CharacterLevelManager::InitCharacterLevel() {
    characterLevelMap.clear();
    StoreTransaction tx;
    engine::SettingsStore &store = tx.store();
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap) {
        std::string key = SettingsKeys::CharacterLevel(type);
        // A level must have its row: the upgrade reads the current row's gold price.
        int highest = GetHighestLevel(type);
        // A type without level rows yields 0, which would leave the range 1 to highest empty.
        if (highest < 1)
            highest = 1;
        if (std::optional<int> stored = storedvalues::ReadClamped(store, key, 1, highest)) {
            characterLevelMap[type] = *stored;
        } else {
            store.SetInt(key, 1);
            characterLevelMap[type] = 1;
        }
    }
    tx.Commit("the character level defaults");
}

void CharacterLevelManager::InitCharBuy() {
    isCharBuyMap.clear();
    StoreTransaction tx;
    engine::SettingsStore &store = tx.store();
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap) {
        // A negative unlockLevel marks a character sold for diamonds. The others get no entry, and
        // isNeedtoBuy relies on that.
        if (row->unlockLevel >= 0)
            continue;
        std::string key = SettingsKeys::CharacterBuy(type);
        if (std::optional<int> stored = storedvalues::ReadInt(store, key, 0)) {
            isCharBuyMap[type] = *stored > 0;
        } else {
            store.SetInt(key, 0);
            isCharBuyMap[type] = false;
        }
    }
    tx.Commit("the bought character defaults");
}

int CharacterLevelManager::GetLevel(int type) {
    auto it = characterLevelMap.find(type);
    // Uses find because operator[] would add an entry for an unknown type, which IsAllMaxLevel and
    // the random pick would then count.
    return it == characterLevelMap.end() ? 1 : it->second;
}

int CharacterLevelManager::GetHighestLevel(int type) {
    auto rows = CharacterLevelPropertyConfig::characterPropertyDic.find(type);
    if (rows == CharacterLevelPropertyConfig::characterPropertyDic.end() || rows->second.empty())
        return 0;
    // The rows are ordered by level, so the last key is the highest.
    return rows->second.rbegin()->first;
}

bool CharacterLevelManager::IsLevelMax(int cType) {
    // Tests for a missing next row: with rows 1 to 5, level 4 finds row 5 and can rise, while
    // level 5 finds nothing.
    return CharacterLevelPropertyConfig::GetConfig(cType, GetLevel(cType) + 1) == nullptr;
}

bool CharacterLevelManager::IsAllMaxLevel() {
    for (const auto &[type, level] : characterLevelMap)
        if (!IsLevelMax(type))
            return false;
    return true;
}

int CharacterLevelManager::GetRandomLevelNotMaxType() {
    std::vector<int> candidates;
    for (const auto &[type, level] : characterLevelMap)
        if (!IsLevelMax(type))
            candidates.push_back(type);
    if (candidates.empty())
        return -1;
    // Relies on Range leaving out its upper bound: three candidates must give an index from 0 to
    // 2.
    int index = progress::RandomSource().Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(index)];
}

// The two costs come from different rows: going from level 3 to 4 takes cost_card from row 4 and
// cost from row 3.
int CharacterLevelManager::Upgrade(int type) {
    int level = GetLevel(type);
    const CharacterLevelPropertyConfig *next = CharacterLevelPropertyConfig::GetConfig(type, level + 1);
    const CharacterLevelPropertyConfig *current = CharacterLevelPropertyConfig::GetConfig(type, level);
    if (!next || !current) {
        // A next row without a current one is a gap in the table, so it is logged; the player gets
        // the same hint in both cases.
        if (next)
            engine::Log::Error("Upgrade: character " + std::to_string(type) + " has no row for its level " +
                               std::to_string(level));
        if (NotificationManager *bus = Main::GetNotificationManager())
            bus->SendNotification(GlobalUIVariables::ShowHintTip,
                                  NotificationArgs{std::string(TranslateConfig::GetLValue(kHighestLevelText))});
        return kHighestLevel;
    }
    // A medal kind has the same number as the character it belongs to.
    auto kind = static_cast<XunzhangType>(type);
    CoinManager &coins = CoinManager::GetInstance();
    if (coins.GetXunzhang(kind) < next->cost_card)
        return kMedalsShort;
    if (coins.GetCoin(CoinType::jinbi) < current->cost)
        return kGoldShort;

    StoreTransaction tx;
    // Both calls open transactions of their own, which join tx. Their results are not needed, as
    // the amounts were tested above.
    coins.UseXunzhang(kind, next->cost_card);
    coins.UseCoin(CoinType::jinbi, current->cost);
    tx.KeepEntry(characterLevelMap, type);
    characterLevelMap[type] = level + 1;
    tx.store().SetInt(SettingsKeys::CharacterLevel(type), level + 1);
    return tx.Commit("the level-up of character " + std::to_string(type)) ? kUpgraded : kUpgradeNotSaved;
}

bool CharacterLevelManager::isNeedtoBuy(int type) {
    // Asks only whether an entry exists, so it stays true after the character has been bought.
    return isCharBuyMap.count(type) != 0;
}

bool CharacterLevelManager::isBuy(int type) {
    auto it = isCharBuyMap.find(type);
    return it != isCharBuyMap.end() && it->second;
}

int CharacterLevelManager::SetBuy(int type) {
    const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(type);
    // An unknown or unsold character returns the same code as too few diamonds; only the log tells
    // them apart.
    if (!row || row->unlockLevel >= 0) {
        engine::Log::Error("SetBuy: character " + std::to_string(type) + " is not sold for diamonds");
        return kDiamondsShort;
    }
    // The price is stored negated: an unlockLevel of -300 means 300 diamonds.
    int price = -row->unlockLevel;
    CoinManager &coins = CoinManager::GetInstance();
    if (coins.GetCoin(CoinType::zuanshi) < price)
        return kDiamondsShort;
    StoreTransaction tx;
    // Called before operator[] can insert the entry, so that the earlier state is what gets
    // recorded.
    tx.KeepEntry(isCharBuyMap, type);
    isCharBuyMap[type] = true;
    coins.UseCoin(CoinType::zuanshi, price);
    tx.store().SetInt(SettingsKeys::CharacterBuy(type), 1);
    return tx.Commit("the purchase of character " + std::to_string(type)) ? kBought : kBuyNotSaved;
}
