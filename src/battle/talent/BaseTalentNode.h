#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/talent/TalentModel.h"
#include "battle/talent/TalentType.h"

class TalentManager;

// Base of the 22 talent classes: one talent's level (0 to 4, stored under "talentLevel" + its
// type name), its upgrade costs and its hook. A talent at level 0 has no effect. The talent
// screen hands the diamond prices over (upgradeMonengList) and upgrades through Upgrade.
class BaseTalentNode {
public:
    static constexpr int talentMaxLevel = 4;
    // Results of CanUpgrade and Upgrade.
    static constexpr int kUpgradeDone = 0;
    static constexpr int kZuanshiShort = 1;
    static constexpr int kNoPrice = 2;
    static constexpr int kMaxLevel = 3;
    static constexpr int kStonesShort = 4;
    // The upgrade could not be saved; nothing changed.
    static constexpr int kNotSaved = 5;
    // Stones needed to upgrade from a level (none from levels 0 and 4).
    static inline const std::map<int, int> needStoneType = {{1, 3}, {2, 4}, {3, 5}};

    explicit BaseTalentNode(TalentType type) : talentType(type) {}
    virtual ~BaseTalentNode() = default;

    // Loads the stored level (0 written when missing, a value outside 0..4 clamped with a line)
    // and joins its level bucket. Inside the registry's store change.
    virtual void OnInit();
    // The hook; false in the base.
    virtual bool Deal(const TalentModel &model);

    // The price of the next level; -1 without one.
    int GetNeedZuanshi() const;
    // Stones the next level needs; -1 at levels 0 and 4.
    int GetNeedTianfishi() const;
    // Stones held of the current level (of level 1 while the talent is at level 0).
    int GetHasTianfushi() const;
    int CanUpgrade() const;
    // Checks every cost (diamonds too), then spends the stones and the diamonds and raises the
    // level in one store change, nested in the caller's when one is open.
    int Upgrade();
    bool IsMaxLevel() const { return talentLevel > 3; }
    void AddTalentInType();
    void RemoveTalentInType();

    std::string_view name() const { return TalentTypeName(talentType); }

    int talentLevel = 0;
    std::vector<int> upgradeMonengList;
    TalentType talentType;
    // The registry that holds the node (its level buckets and battle values); set on creation.
    TalentManager *manager = nullptr;

protected:
    // The current level's entry of a table for levels 1 to 4; none at another level.
    template <class T> std::optional<T> ByLevel(const std::array<T, 4> &values) const {
        if (talentLevel < 1 || talentLevel > 4)
            return std::nullopt;
        return values[static_cast<size_t>(talentLevel - 1)];
    }

    std::string _talentLevelKey;

private:
    // The checks Upgrade shares with CanUpgrade: maximum, price, stones.
    int CheckLevelAndStones() const;
    // Stones spent from the current level: 0 at levels 0 and 4.
    int NeedStones() const;
};
