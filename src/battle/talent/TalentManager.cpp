/*
 * Builds the talent nodes at start-up and routes battle hooks to them by type. OnInit and GetNode
 * both go through Register, which fills the owning list and the map that Deal reads; a hero kind
 * is first turned into a talent type. Stone picks compare the nodes' levels with the stones
 * CoinManager holds, so crediting one pick can change the next. The id lists create throwaway
 * nodes instead, so they need no manager.
 */
#include "battle/talent/TalentManager.h"

#include "battle/talent/AwakeSkillTalentNode.h"

#include "app/SubTypeHelper.h"
#include "battle/manager/MyGameManager.h"
#include "battle/talent/AwakeSkillTalentNode.h"
#include "battle/talent/BaseTalentNode.h"
#include "battle/talent/BuffTalentNode.h"
#include "battle/talent/ControlFlyTalent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progress/CoinManager.h"
#include "progress/StoreTransaction.h"
#include "progress/progressSettings.h"

// Both are defined here because the header only forward-declares BaseTalentNode, and destroying
// the unique_ptr list needs the full type.
TalentManager::TalentManager() = default;
TalentManager::~TalentManager() = default;

void TalentManager::OnInit() {
    StoreTransaction tx;
    for (const auto &entry : SubTypeHelper::GetAllSubTypes<BaseTalentNode>().Entries()) {
        std::unique_ptr<BaseTalentNode> node = entry.create();
        if (!node)
            continue;
        // The first class to claim a type keeps it; a second node is destroyed here before its
        // OnInit runs.
        if (talentMap.count(node->talentType)) {
            engine::Log::Error("talent registered twice : " + entry.name);
            continue;
        }
        Register(std::move(node));
    }
    tx.Commit("the talent levels");
}

// Takes ownership and wires the node in a fixed order: manager is set before OnInit so the node
// can reach it while loading, and talentMap gets the node only afterwards. The raw pointers stay
// valid when _nodes grows, since only the unique_ptrs move.
BaseTalentNode *TalentManager::Register(std::unique_ptr<BaseTalentNode> node) {
    BaseTalentNode *added = node.get();
    added->manager = this;
    _nodes.push_back(std::move(node));
    added->OnInit();
    talentMap[added->talentType] = added;
    // Kept: appended after OnInit, so a node loaded at levels 1 to 3 is in its bucket too until
    // its first upgrade (only Drop, which nothing calls, reads them).
    originalTalentMap.push_back(added);
    return added;
}

std::unique_ptr<BaseTalentNode> TalentManager::CreateTalentNode(TalentType tType) const {
    std::string_view name = TalentTypeName(tType);
    std::unique_ptr<BaseTalentNode> node;
    if (!name.empty())
        node = SubTypeHelper::GetAllSubTypes<BaseTalentNode>().Create(name);
    if (!node)
        engine::Log::Error("o is null : " +
                           (name.empty() ? std::to_string(static_cast<int>(tType)) : std::string(name)));
    return node;
}

// Unlike Deal, a miss here creates the node, and IsAllMaxLevel and PickStone count it from then
// on.
BaseTalentNode *TalentManager::GetNode(TalentType tType) {
    auto it = talentMap.find(tType);
    if (it != talentMap.end())
        return it->second;
    std::unique_ptr<BaseTalentNode> node = CreateTalentNode(tType);
    if (!node)
        return nullptr;
    StoreTransaction tx;
    BaseTalentNode *added = Register(std::move(node));
    tx.Commit("the level of " + std::string(added->name()));
    return added;
}

// False means either that the talent did not run or that its own Deal answered false; the caller
// cannot tell which.
bool TalentManager::Deal(TalentType tType, const TalentModel &model) {
    auto it = talentMap.find(tType);
    if (it == talentMap.end() || it->second->talentLevel == 0)
        return false;
    return it->second->Deal(model);
}

// Deal and AwakeningSkillIds share this mapping, so a hero kind left out of it gets neither an
// awakening hook nor skills.
std::optional<TalentType> TalentManager::AwakeTalentOf(int characterType) {
    switch (characterType) {
    case 100:
        return TalentType::JSAwakeTalent;
    case 101:
        return TalentType::DLZAwakeTalent;
    case 102:
        return TalentType::FLZSAwakeTalent;
    case 200:
        return TalentType::GSAwakeTalent;
    case 201:
        return TalentType::QSAwakeTalent;
    case 300:
        return TalentType::BMFSAwakeTalent;
    case 301:
        return TalentType::ZHSAwakeTalent;
    case 400:
        return TalentType::LRAwakeTalent;
    case 401:
        return TalentType::LQSAwakeTalent;
    case 500:
        return TalentType::YGWLAwakeTalent;
    case 501:
        return TalentType::QLFSAwakeTalent;
    default:
        return std::nullopt;
    }
}

// TalentType is a scoped enum and does not convert to int, so a talent cannot land in this
// overload by accident.
bool TalentManager::Deal(int characterType, const TalentModel &model) {
    std::optional<TalentType> talent = AwakeTalentOf(characterType);
    return talent && Deal(*talent, model);
}

bool TalentManager::IsAllMaxLevel() const {
    // Level 3 can still rise to 4, so a single node at 3 or below is enough for false.
    for (const auto &node : _nodes)
        if (node->talentLevel <= 3)
            return false;
    return true;
}

// Serves the lowest stone level that some talent still lacks and draws evenly among the talents
// lacking it; higher levels wait until then.
std::optional<DropTalentItem> TalentManager::PickStone() const {
    CoinManager &coins = CoinManager::GetInstance();
    for (int level = 1; level <= 3; ++level) {
        int need = BaseTalentNode::needStoneType.at(level);
        std::vector<const BaseTalentNode *> candidates;
        // A talent at level 2 is past level 1 stones but can still take those of levels 2 and 3
        // until it holds the needed number; at level 4 it takes none.
        for (const auto &node : _nodes)
            if (node->talentLevel <= level && coins.GetTalentStone(node->talentType, level) < need)
                candidates.push_back(node.get());
        if (candidates.empty())
            continue;
        int index = progress::RandomSource().Range(0, static_cast<int>(candidates.size()));
        // Inside the class the method DropTalentItem hides the struct of that name, hence the
        // leading ::.
        return ::DropTalentItem{static_cast<int>(candidates[static_cast<size_t>(index)]->talentType), level};
    }
    return std::nullopt;
}

// A later find overwrites the tally, while a call that finds nothing leaves the earlier values in
// place.
std::optional<DropTalentItem> TalentManager::DropTalentItem() {
    std::optional<::DropTalentItem> item = PickStone();
    if (!item)
        return std::nullopt;
    // Found, not granted: the battle's drops are paid together when the battle ends.
    MyGameManager::dropTianfushiType = item->talentType;
    MyGameManager::dropTianfushiLevel = item->talentLevel;
    return item;
}

std::vector<DropTalentItem> TalentManager::DropItemList() {
    constexpr int kChestDraws = 5;
    std::vector<::DropTalentItem> items;
    StoreTransaction tx;
    CoinManager &coins = CoinManager::GetInstance();
    for (int draw = 0; draw < kChestDraws; ++draw) {
        std::optional<::DropTalentItem> item = PickStone();
        // A chest can hold fewer than five stones: once no talent needs one, the remaining draws
        // add nothing.
        if (!item)
            continue;
        coins.SetTalentStone(static_cast<TalentType>(item->talentType), item->talentLevel, 1);
        items.push_back(*item);
    }
    if (!tx.Commit("a chest of talent stones"))
        return {};
    return items;
}

// Joins the two fixed ids, ControlFlyTalent's table and four ids per BuffTalentNode. Duplicates
// are not removed.
std::vector<int> TalentManager::TalentBuffIds() {
    std::vector<int> ids{kDefaultControlFlyBuffId, kControlShieldBuffId};
    ids.insert(ids.end(), ControlFlyTalent::kBuffIds.begin(), ControlFlyTalent::kBuffIds.end());
    for (const auto &entry : SubTypeHelper::GetAllSubTypes<BaseTalentNode>().Entries())
        if (std::unique_ptr<BaseTalentNode> node = entry.create())
            if (auto *gives = dynamic_cast<BuffTalentNode *>(node.get()))
                ids.insert(ids.end(), {gives->buff1, gives->buff2, gives->buff3, gives->buff4});
    return ids;
}

std::vector<int> TalentManager::AwakeningSkillIds(int characterType) {
    std::optional<TalentType> talent = AwakeTalentOf(characterType);
    if (!talent)
        return {};
    // For kind 101 the matching node is a DLZAwakeTalent, which is no AwakeSkillTalentNode, so the
    // cast gives null and the result is empty.
    for (const auto &entry : SubTypeHelper::GetAllSubTypes<BaseTalentNode>().Entries())
        if (std::unique_ptr<BaseTalentNode> node = entry.create(); node && node->talentType == *talent)
            if (auto *awake = dynamic_cast<AwakeSkillTalentNode *>(node.get()))
                return {awake->skill1, awake->skill2, awake->skill3, awake->skill4};
    return {};
}

int TalentManager::Drop() {
    if (talentTypeMap.empty())
        return -1;
    // The draw is over the map's keys, so each level present is equally likely however many nodes
    // its bucket holds.
    int index = progress::RandomSource().Range(0, static_cast<int>(talentTypeMap.size()));
    auto it = talentTypeMap.begin();
    std::advance(it, index);
    return it->first;
}
