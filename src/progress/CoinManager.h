#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/talent/TalentType.h"
#include "progress/CoinType.h"
#include "progress/XunzhangType.h"

namespace engine {
class SettingsStore;
}

// The player's wealth: the three currencies, the medals of each character kind, the talent
// stones of each talent and stone level and the stars earned and not spent; the only place where
// these amounts change. Everything but spar is stored at each change; a change that fails to
// save leaves the amounts as they were. It also keeps the medal drop timer and picks the medals
// the shop offers. One instance, made on first use over the progress store.
class CoinManager {
public:
    // Now, as 100-nanosecond ticks since 0001-01-01 in local time.
    using Clock = std::function<int64_t()>;

    static CoinManager &GetInstance();
    // Drops the instance; the next GetInstance loads the store again.
    static void DestroyInstance();

    int GetCoin(CoinType coinType) const;
    // Sets the amount (stored for diamonds and gold).
    bool SetCoin(CoinType coinType, int number);
    // Adds any amount. Diamonds also raise the lifetime total and report it; spar tells the
    // battle popups to refresh.
    bool AddCoin(CoinType coinType, int number);
    // False, with nothing changed, when less is held or the change is not saved.
    bool UseCoin(CoinType coinType, int number);

    bool AddStar(int star);
    // Kept: no check; callers ask IsStarEnough first, and a negative total is stored.
    bool UseStar(int star);
    bool IsStarEnough(int star) const { return totalStars >= star; }
    int GetTotalStars() const { return totalStars; }
    int GetZuanshiTotal() const { return zuanshi_total; }

    int GetXunzhang(XunzhangType xunzhangType) const;
    // Kept: ADDS count (as designed), then stores the kind's amount.
    bool SetXunzhang(XunzhangType xunzhangType, int count);
    // Nothing, unreported, when fewer are held.
    bool UseXunzhang(XunzhangType xunzhangType, int count);
    // Picks the kind of the medal found in the running battle (a random character below its
    // highest level) and records it in the battle's tally, which CreditBattleDrops pays; -1 when
    // every character is at its highest level.
    int DropXunzhang();

    // -1 for a talent without an entry, 0 for a level without one.
    int GetTalentStone(TalentType talentType, int type) const;
    // Kept: ADDS count (as designed), then stores that stone count.
    bool SetTalentStone(TalentType talentType, int level, int count);

    // Records now as the last medal drop.
    bool SetDropXunzhangTime();
    // The recorded time; -1 when none is recorded (or the stored text is not a time).
    int64_t GetDropXunzhangTime() const;
    // Whether the medal timer of the current difficulty allows a drop now. Kept: local ticks, so
    // a clock set back before the last drop blocks drops until it passes it again.
    bool CanDropXunzhang() const;
    // The medal kinds the shop offers: five draws among the available characters below their
    // highest level, or none.
    std::vector<int> CanBayXunzhang() const;

    // The local wall clock unless a test sets another; an empty function restores it.
    static void SetClock(Clock clock);
    static int64_t Now();

    CoinManager(const CoinManager &) = delete;
    CoinManager &operator=(const CoinManager &) = delete;

private:
    CoinManager();
    void Load();
    void SetLocal(CoinType coinType);

    std::map<CoinType, int> coinDic;
    int zuanshi_total = 0;
    std::map<TalentType, std::map<int, int>> talentStoneCoinMap;
    std::map<XunzhangType, int> xunzhangCoinMap;
    int totalStars = 0;
    // Ticks of the last medal drop, -1 for none.
    int64_t _dropXunzhangTime = -1;

    static inline std::unique_ptr<CoinManager> _instance;
    static inline uint64_t _generation = 0;
    static inline const engine::SettingsStore *_store = nullptr;
};
