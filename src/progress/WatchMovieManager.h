#pragma once

// Rewarded videos watched from the home map, read by the watch-video tasks. Used through its
// class-wide members only.
class WatchMovieManager {
public:
    static void OnInit() { InitKillEnemyCount(); }
    // One more video, stored. False when not saved.
    static bool AddWatchMovieCount();

    static inline int watchMovieCount = 0;

private:
    // Kept: named like the kill counter's loader. Loads "watch_movie_count" or writes 0.
    static void InitKillEnemyCount();
};
