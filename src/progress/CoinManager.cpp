/*
 * Holds the player's currencies, medals, talent stones and stars in memory and writes their
 * changes to the settings store. GetInstance loads the amounts for the current store. Stored
 * amounts change in a fixed order: open a StoreTransaction, keep the old value, change memory,
 * write the key, commit; inside a caller's transaction the change becomes part of that one. Spar
 * (jingshi) exists only in memory. The last part times medal drops with a replaceable clock and
 * picks the medals on offer.
 */
#include "progress/CoinManager.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "app/SettingsKeys.h"
#include "battle/manager/MyGameManager.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progress/CharacterLevelManager.h"
#include "progress/LevelManager.h"
#include "progress/StoreTransaction.h"
#include "progress/UnlockManager.h"
#include "progress/leaderboards.h"
#include "progress/progressSettings.h"
#include "progress/storedValues.h"

namespace {

// 0001-01-01 to 1970-01-01 in 100-nanosecond ticks.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr int64_t kTicksPerSecond = 10'000'000;
// A double, so that elapsed minutes keep their fraction: 900,000,000 ticks are 1.5 minutes.
constexpr double kTicksPerMinute = 600'000'000.0;
constexpr int kMaxAmount = std::numeric_limits<int>::max();

// A function-local static is built on first use, whatever the order of static initialisation.
// While it is empty, Now reads the system clock.
CoinManager::Clock &ClockOverride() {
    static CoinManager::Clock clock;
    return clock;
}

// Local time, not UTC: the zone's offset is added in ticks, so one hour east adds 36,000,000,000.
int64_t LocalTicks() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    int64_t sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    return kUnixEpochTicks + sinceEpoch + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

// Ticks as a local date and time, for the log.
std::string TicksText(int64_t ticks) {
    std::time_t seconds = static_cast<std::time_t>((ticks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm tm{};
    // The ticks already contain the zone offset, so they are split as UTC; localtime_r would add
    // the offset twice.
    gmtime_r(&seconds, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &tm);
    return text;
}

// Amounts have no upper bound of their own; the sum stops at the ends of the int range.
int Sum(int a, int b) {
    // Added in 64 bits, because overflow of int is undefined; 2,147,483,647 + 1 comes back as
    // 2,147,483,647.
    int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > kMaxAmount)
        return kMaxAmount;
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int ReadAmount(const engine::SettingsStore &store, std::string_view key) {
    // A key that yields no value counts as 0, so callers that must tell a missing key apart test
    // HasKey first.
    return storedvalues::ReadClamped(store, key, 0, kMaxAmount).value_or(0);
}

void Send(std::string_view name) {
    // Without a notification manager the message is dropped, so amounts can change before the
    // game's objects exist.
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(name);
}

} // namespace

CoinManager &CoinManager::GetInstance() {
    const engine::SettingsStore *store = &progress::Settings();
    // Amounts belong to one settings store, so a change of store or generation forces a reload.
    // The old object is destroyed then, so callers must not keep the reference across such a
    // change.
    if (!_instance || _generation != progress::SettingsGeneration() || _store != store) {
        _instance.reset();
        _generation = progress::SettingsGeneration();
        _store = store;
        _instance.reset(new CoinManager());
    }
    return *_instance;
}

// The next GetInstance loads everything again; the spar held until then is lost, as it is in no
// store.
void CoinManager::DestroyInstance() {
    _instance.reset();
    _store = nullptr;
}

CoinManager::CoinManager() {
    Load();
}

void CoinManager::Load() {
    coinDic = {{CoinType::jingshi, 0}, {CoinType::zuanshi, 1000}, {CoinType::jinbi, 0}};
    StoreTransaction tx;
    engine::SettingsStore &store = tx.store();
    // Kept: a fresh install's 1000 diamonds live in memory until the first change writes them.
    for (CoinType type : {CoinType::jinbi, CoinType::zuanshi}) {
        // Spar is not in this loop, so it starts at 0 on every load.
        std::string_view key = CoinTypeName(type);
        if (store.HasKey(key))
            coinDic[type] = ReadAmount(store, key);
    }
    for (XunzhangType kind : kXunzhangTypes) {
        std::string key = SettingsKeys::Xunzhang(static_cast<int>(kind));
        if (store.HasKey(key)) {
            xunzhangCoinMap[kind] = ReadAmount(store, key);
        } else {
            xunzhangCoinMap[kind] = 0;
            store.SetInt(key, 0);
        }
    }
    // Runs up to Count, so a talent added before it gets its three levels of stones without a
    // change here.
    for (int t = 0; t < static_cast<int>(TalentType::Count); ++t) {
        auto talent = static_cast<TalentType>(t);
        for (int level = 1; level <= 3; ++level) {
            std::string key = SettingsKeys::TalentStone(TalentTypeName(talent), level);
            if (store.HasKey(key)) {
                talentStoneCoinMap[talent][level] = ReadAmount(store, key);
            } else {
                talentStoneCoinMap[talent][level] = 0;
                store.SetInt(key, 0);
            }
        }
    }
    if (store.HasKey(SettingsKeys::totalStar))
        totalStars = ReadAmount(store, SettingsKeys::totalStar);
    if (store.HasKey(SettingsKeys::zuanshiTotal))
        zuanshi_total = ReadAmount(store, SettingsKeys::zuanshiTotal);
    else
        store.SetInt(SettingsKeys::zuanshiTotal, 0);
    // No default is written for a missing time. A missing or unreadable one leaves
    // _dropXunzhangTime at its initial value.
    if (store.HasKey(SettingsKeys::xunzhangTime)) {
        std::string text = store.GetString(SettingsKeys::xunzhangTime, "");
        if (std::optional<int64_t> ticks = storedvalues::ParseTicks(text))
            _dropXunzhangTime = *ticks;
        else
            storedvalues::ReportRepair(SettingsKeys::xunzhangTime, "\"" + text + "\"", "not a time",
                                       "no medal drop recorded");
    }
    tx.Commit("the currency defaults");
}

int CoinManager::GetCoin(CoinType coinType) const {
    auto it = coinDic.find(coinType);
    return it == coinDic.end() ? 0 : it->second;
}

// Commits nothing itself: the caller must have a StoreTransaction open and must have updated
// coinDic already.
void CoinManager::SetLocal(CoinType coinType) {
    // Spar lives for one battle and is never stored.
    if (coinType == CoinType::zuanshi || coinType == CoinType::jinbi)
        progress::Settings().SetInt(CoinTypeName(coinType), coinDic[coinType]);
}

bool CoinManager::SetCoin(CoinType coinType, int number) {
    if (coinType == CoinType::jingshi) {
        // Spar needs no transaction of its own, but inside a running one its old amount is kept,
        // so a failed commit restores it with the rest.
        if (StoreTransaction *running = StoreTransaction::Current(progress::Settings()))
            running->Keep(coinDic[coinType]);
        coinDic[coinType] = number;
        return true;
    }
    StoreTransaction tx;
    tx.Keep(coinDic[coinType]);
    coinDic[coinType] = number;
    SetLocal(coinType);
    return tx.Commit(std::string("the amount of ") + std::string(CoinTypeName(coinType)));
}

bool CoinManager::AddCoin(CoinType coinType, int number) {
    if (coinType == CoinType::jingshi) {
        if (StoreTransaction *running = StoreTransaction::Current(progress::Settings()))
            running->Keep(coinDic[coinType]);
        coinDic[coinType] = Sum(coinDic[coinType], number);
        // Open career and crystal popups refresh what the player can afford.
        Send(GlobalUIVariables::SwitchCareerResetContent);
        Send(GlobalUIVariables::SwitchZhujueResetContent);
        // The messages go out after the sum is stored, so a receiver that asks for the amount gets
        // the new one.
        Send(GlobalUIVariables::SetShuijingSkillContent);
        return true;
    }
    StoreTransaction tx;
    tx.Keep(coinDic[coinType]);
    coinDic[coinType] = Sum(coinDic[coinType], number);
    // The lifetime total follows gains and not UseCoin: gaining 50 and spending 20 raises the
    // amount by 30 and the total by 50.
    if (coinType == CoinType::zuanshi) {
        // Kept: a negative amount lowers the lifetime total too.
        tx.Keep(zuanshi_total);
        zuanshi_total = Sum(zuanshi_total, number);
        tx.store().SetInt(SettingsKeys::zuanshiTotal, zuanshi_total);
        // Copied, so the report carries the total of this change even if the member moves on. It
        // waits for the commit, so an unsaved gain is never reported.
        int64_t total = zuanshi_total;
        tx.AfterCommit([total] { leaderboards::ReportScore(total, leaderboards::kZuanshiCount); });
    }
    SetLocal(coinType);
    return tx.Commit("a gain of " + std::to_string(number) + " " + std::string(CoinTypeName(coinType)));
}

bool CoinManager::UseCoin(CoinType coinType, int number) {
    // False means either too little or not saved; in both cases the amount is as before.
    if (GetCoin(coinType) < number)
        return false;
    if (coinType == CoinType::jingshi) {
        if (StoreTransaction *running = StoreTransaction::Current(progress::Settings()))
            running->Keep(coinDic[coinType]);
        coinDic[coinType] = Sum(coinDic[coinType], -number);
        return true;
    }
    StoreTransaction tx;
    tx.Keep(coinDic[coinType]);
    coinDic[coinType] = Sum(coinDic[coinType], -number);
    SetLocal(coinType);
    return tx.Commit("spending " + std::to_string(number) + " " + std::string(CoinTypeName(coinType)));
}

bool CoinManager::AddStar(int star) {
    StoreTransaction tx;
    tx.Keep(totalStars);
    totalStars = Sum(totalStars, star);
    tx.store().SetInt(SettingsKeys::totalStar, totalStars);
    return tx.Commit("a gain of " + std::to_string(star) + " stars");
}

bool CoinManager::UseStar(int star) {
    StoreTransaction tx;
    tx.Keep(totalStars);
    totalStars = Sum(totalStars, -star);
    tx.store().SetInt(SettingsKeys::totalStar, totalStars);
    return tx.Commit("spending " + std::to_string(star) + " stars");
}

int CoinManager::GetXunzhang(XunzhangType xunzhangType) const {
    auto it = xunzhangCoinMap.find(xunzhangType);
    return it == xunzhangCoinMap.end() ? 0 : it->second;
}

// Adds count to the medals held and does not replace them: 7 held with a count of -3 leaves 4.
bool CoinManager::SetXunzhang(XunzhangType xunzhangType, int count) {
    StoreTransaction tx;
    tx.KeepEntry(xunzhangCoinMap, xunzhangType);
    // Taken after KeepEntry, because operator[] may insert the entry whose absence has to be
    // recorded.
    int &held = xunzhangCoinMap[xunzhangType];
    held = Sum(held, count);
    tx.store().SetInt(SettingsKeys::Xunzhang(static_cast<int>(xunzhangType)), held);
    return tx.Commit("the medals of " + std::to_string(static_cast<int>(xunzhangType)));
}

bool CoinManager::UseXunzhang(XunzhangType xunzhangType, int count) {
    // The balance is tested here because SetXunzhang does not test it and would go below zero.
    if (GetXunzhang(xunzhangType) < count)
        return false;
    return SetXunzhang(xunzhangType, -count);
}

int CoinManager::DropXunzhang() {
    int kind = CharacterLevelManager::GetRandomLevelNotMaxType();
    // When every character is at its highest level the result is -1, and dropXunzhangType keeps
    // its former value.
    if (kind != -1)
        MyGameManager::dropXunzhangType = kind;
    return kind;
}

int CoinManager::GetTalentStone(TalentType talentType, int type) const {
    auto talent = talentStoneCoinMap.find(talentType);
    if (talent == talentStoneCoinMap.end())
        return -1;
    auto it = talent->second.find(type);
    return it == talent->second.end() ? 0 : it->second;
}

// Like SetXunzhang, this adds count, which may be negative, to the stones held.
bool CoinManager::SetTalentStone(TalentType talentType, int level, int count) {
    std::string_view name = TalentTypeName(talentType);
    // The name is part of the settings key, so a talent without one is refused before anything
    // changes.
    if (name.empty()) {
        engine::Log::Error("SetTalentStone: no talent " + std::to_string(static_cast<int>(talentType)));
        return false;
    }
    StoreTransaction tx;
    // Keeps the talent's whole map of levels, not just the one level that changes.
    tx.KeepEntry(talentStoneCoinMap, talentType);
    int &held = talentStoneCoinMap[talentType][level];
    held = Sum(held, count);
    tx.store().SetInt(SettingsKeys::TalentStone(name, level), held);
    return tx.Commit("the talent stones of " + std::string(name));
}

bool CoinManager::SetDropXunzhangTime() {
    // Read once, so the log, the member and the stored text all carry the same time.
    int64_t now = Now();
    engine::Log::Info("SetDropXunzhangTime Now : " + TicksText(now));
    StoreTransaction tx;
    tx.Keep(_dropXunzhangTime);
    _dropXunzhangTime = now;
    tx.store().SetString(SettingsKeys::xunzhangTime, std::to_string(now));
    return tx.Commit("the medal drop time");
}

int64_t CoinManager::GetDropXunzhangTime() const {
    return _dropXunzhangTime;
}

bool CoinManager::CanDropXunzhang() const {
    int64_t last = GetDropXunzhangTime();
    // -1 stands for no drop recorded, which allows a drop at once.
    if (last == -1)
        return true;
    // Subtracted as integers before the conversion, since ticks of this size exceed what a double
    // holds exactly. A gap of 2,400,000,000 ticks is 4 minutes: enough for difficulties 1 and 2,
    // too short for 0.
    double minutes = static_cast<double>(Now() - last) / kTicksPerMinute;
    double threshold = 0.0;
    switch (LevelManager::difficulty) {
    case 0:
        threshold = 5.0;
        break;
    case 1:
        threshold = 3.0;
        break;
    case 2:
        threshold = 1.0;
        break;
    // For other difficulties the threshold stays 0, so any time that has passed is enough.
    default:
        break;
    }
    return minutes > threshold;
}

// Gathers the unlocked characters that can still rise in level, then draws five medals from them.
// The result is either empty or exactly five long.
std::vector<int> CoinManager::CanBayXunzhang() const {
    std::vector<int> kept;
    for (const auto &[kind, held] : xunzhangCoinMap) {
        int type = static_cast<int>(kind);
        // Mended: the same availability as everywhere else.
        if (!UnlockManager::IsUnlock(type))
            continue;
        auto rows = CharacterLevelPropertyConfig::characterPropertyDic.find(type);
        size_t levels = rows == CharacterLevelPropertyConfig::characterPropertyDic.end() ? 0 : rows->second.size();
        // Levels count from 1, so the number of rows serves as the highest level: with 5 rows,
        // level 4 is kept and level 5 is not.
        if (static_cast<size_t>(CharacterLevelManager::GetLevel(type)) < levels)
            kept.push_back(type);
    }
    std::vector<int> offer;
    if (kept.empty())
        return offer;
    engine::Random &random = progress::RandomSource();
    // Each draw is independent, so a medal can repeat; a single candidate fills all five places.
    for (int i = 0; i < 5; ++i)
        offer.push_back(kept[static_cast<size_t>(random.Range(0, static_cast<int>(kept.size())))]);
    return offer;
}

// Passing an empty Clock brings the system clock back. A replacement must return local ticks on
// the same scale as LocalTicks, because stored drop times are compared with them.
void CoinManager::SetClock(Clock clock) {
    ClockOverride() = std::move(clock);
}

int64_t CoinManager::Now() {
    return ClockOverride() ? ClockOverride()() : LocalTicks();
}
