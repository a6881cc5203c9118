#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/talent/DropTalentItem.h"
#include "battle/talent/TalentModel.h"
#include "battle/talent/TalentType.h"

class BaseTalentNode;

// The talent registry, held by Main: one node per talent class, created at start-up from the
// talent list of the subclass finder (alphabetical by class name, the order the stone drops
// walk), each loading its stored level. The battle calls Deal at its hooks; a talent acts from
// level 1. It also picks talent stones: the battle's single stone goes into the battle's drop
// tally (paid with the other drops at the end), a shop chest's stones are credited at once.
class TalentManager {
public:
    static constexpr int kDefaultControlFlyBuffId = 20114;
    static constexpr int kControlShieldBuffId = 10025;

    TalentManager();
    ~TalentManager();
    TalentManager(const TalentManager &) = delete;
    TalentManager &operator=(const TalentManager &) = delete;

    // Called once at start-up, after EnemyTeamManager; the missing levels are written in one
    // store change.
    void OnInit();

    // Runs the talent's hook when the player owns it at level 1 or more; false otherwise.
    bool Deal(TalentType tType, const TalentModel &model);
    // The awakening talent of a hero kind (its type); false for other kinds.
    bool Deal(int characterType, const TalentModel &model);
    static std::optional<TalentType> AwakeTalentOf(int characterType);

    // The registered node, else a new node of that type (created, loaded, registered); null,
    // logged, for a type without a class.
    BaseTalentNode *GetNode(TalentType tType);
    // Whether every registered talent is at its highest level (true for none).
    bool IsAllMaxLevel() const;

    // The battle's talent stone: picked and put in the battle's tally; none when no talent needs
    // a stone.
    std::optional<::DropTalentItem> DropTalentItem();
    // A chest: five picks, each stone credited before the next pick, in one store change; empty
    // when no stone can drop or the change was not saved.
    std::vector<::DropTalentItem> DropItemList();
    // A random level of the buckets, -1 without one (no caller).
    int Drop();

    // Every buff id the talents may give (the content must hold their files).
    static std::vector<int> TalentBuffIds();
    // The skills the awakening talent of a hero kind puts in its skill list, levels 1 to 4; empty
    // for a kind whose awakening changes no skill.
    static std::vector<int> AwakeningSkillIds(int characterType);

    // The nodes in registration order.
    const std::vector<std::unique_ptr<BaseTalentNode>> &nodes() const { return _nodes; }

    std::map<TalentType, BaseTalentNode *> talentMap;
    // The nodes at levels 1 to 3 by level.
    std::map<int, std::vector<BaseTalentNode *>> talentTypeMap;
    // Every node not yet upgraded since start-up, in registration order.
    std::vector<BaseTalentNode *> originalTalentMap;
    // Battle values the enemies' hit handling and the taming roll read.
    int controlFlyBuffId = kDefaultControlFlyBuffId;
    int controlShieldBuffId = kControlShieldBuffId;
    int controlShieldPercent = 0;
    int xunhuaPercent = 10;

private:
    // Creates the node of the class named after the type; null, logged, when there is none.
    std::unique_ptr<BaseTalentNode> CreateTalentNode(TalentType tType) const;
    BaseTalentNode *Register(std::unique_ptr<BaseTalentNode> node);
    // One pick over the stone levels 1 to 3; nothing is credited.
    std::optional<::DropTalentItem> PickStone() const;

    std::vector<std::unique_ptr<BaseTalentNode>> _nodes;
};
