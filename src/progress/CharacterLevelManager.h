#pragma once

#include <map>

// The levels of the player's characters and which diamond characters are bought; performs
// level-ups and purchases. The state is class-wide; MyGameManager creates the one object,
// initialises it and forwards GetLevel and Upgrade to it.
class CharacterLevelManager {
public:
    // Upgrade's results. Medals are tested first, then gold; nothing is spent unless both
    // suffice.
    static constexpr int kUpgraded = 0;
    static constexpr int kGoldShort = 1;
    static constexpr int kHighestLevel = 2;
    static constexpr int kMedalsShort = 3;
    // The level-up was not saved; nothing changed.
    static constexpr int kUpgradeNotSaved = 4;
    // SetBuy's results.
    static constexpr int kBought = 0;
    static constexpr int kDiamondsShort = 1;
    // The purchase was not saved; nothing changed.
    static constexpr int kBuyNotSaved = 2;

    void OnInit();
    // Loads the levels, each checked against the level table (1 written for a missing one).
    void InitCharacterLevel();
    // Loads the bought flags of the diamond characters (0 written for a missing one).
    void InitCharBuy();

    // 1 for a type without an entry.
    static int GetLevel(int type);
    // The highest level with a row in the level table; 0 for a type without rows.
    static int GetHighestLevel(int type);
    static bool IsLevelMax(int cType);
    // Kept: true for an empty map.
    static bool IsAllMaxLevel();
    // A random type below its highest level; -1 when there is none.
    static int GetRandomLevelNotMaxType();
    // Spends the next row's medals and the current row's gold and raises the level, as one
    // change. At the highest level it sends the hint of text 12.
    int Upgrade(int type);
    static bool isNeedtoBuy(int type);
    static bool isBuy(int type);
    // Spends the price (the negated unlockLevel) in diamonds and marks the character bought.
    int SetBuy(int type);

    static inline std::map<int, int> characterLevelMap;
    static inline std::map<int, bool> isCharBuyMap;
};
