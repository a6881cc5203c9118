/*
 * Keeps the count of watched videos in memory and in the settings store, each change going through
 * a StoreTransaction.
 */
#include "progress/WatchMovieManager.h"

#include <limits>

#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"
#include "progress/StoreTransaction.h"
#include "progress/storedValues.h"

void WatchMovieManager::InitKillEnemyCount() {
    watchMovieCount = 0;
    StoreTransaction tx;
    // None means the key is missing, and only then is 0 written; a negative value is read as 0 but
    // stays stored.
    if (std::optional<int> stored =
            storedvalues::ReadClamped(tx.store(), SettingsKeys::watchMovieCount, 0, std::numeric_limits<int>::max()))
        watchMovieCount = *stored;
    else
        tx.store().SetInt(SettingsKeys::watchMovieCount, watchMovieCount);
    tx.Commit("the watched video count default");
}

bool WatchMovieManager::AddWatchMovieCount() {
    StoreTransaction tx;
    // Keep must see the count before it is raised.
    tx.Keep(watchMovieCount);
    // At the largest int the count stays put, since one more would overflow.
    if (watchMovieCount < std::numeric_limits<int>::max())
        ++watchMovieCount;
    tx.store().SetInt(SettingsKeys::watchMovieCount, watchMovieCount);
    return tx.Commit("the watched video count");
}
