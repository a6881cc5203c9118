/*
 * Keeps two running counters in static memory and in the settings store; each raise changes both
 * inside one StoreTransaction. The counters must be loaded before the first raise, since a raise
 * writes the number in memory over the stored one.
 */
#include "progress/KillEnemyCountManager.h"

#include <limits>
#include <string_view>

#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"
#include "progress/StoreTransaction.h"
#include "progress/leaderboards.h"
#include "progress/storedValues.h"

namespace {

// Loads a counter (negative counts as 0) or writes the current value for a missing key.
void LoadCounter(engine::SettingsStore &store, std::string_view key, int &counter) {
    if (std::optional<int> stored = storedvalues::ReadClamped(store, key, 0, std::numeric_limits<int>::max()))
        counter = *stored;
    else
        store.SetInt(key, counter);
}

void Raise(int &counter, std::string_view key, StoreTransaction &tx) {
    // Keep has to come before the increment, because it copies the value that a failed commit
    // restores. At the int maximum the counter stays where it is instead of overflowing.
    tx.Keep(counter);
    if (counter < std::numeric_limits<int>::max())
        ++counter;
    tx.store().SetInt(key, counter);
}

} // namespace

void KillEnemyCountManager::InitKillEnemyCount() {
    // LoadCounter writes the counter's current value for a missing key, so both must be 0 by then.
    killEnemyCount = 0;
    xunhuaEnemyCount = 0;
    StoreTransaction tx;
    LoadCounter(tx.store(), SettingsKeys::killEnemyCount, killEnemyCount);
    LoadCounter(tx.store(), SettingsKeys::xunhuaEnemyCount, xunhuaEnemyCount);
    tx.Commit("the kill counter defaults");
}

bool KillEnemyCountManager::AddKillEnemyCount() {
    StoreTransaction tx;
    Raise(killEnemyCount, SettingsKeys::killEnemyCount, tx);
    int64_t count = killEnemyCount;
    tx.AfterCommit([count] { leaderboards::ReportScore(count, leaderboards::kKillEnemyCount); });
    return tx.Commit("the kill count");
}

bool KillEnemyCountManager::AddXunhuaCount() {
    StoreTransaction tx;
    Raise(xunhuaEnemyCount, SettingsKeys::xunhuaEnemyCount, tx);
    return tx.Commit("the tamed enemy count");
}
