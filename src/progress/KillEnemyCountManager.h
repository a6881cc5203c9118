#pragma once

// Enemies killed and enemies tamed over all battles; read by the kill-enemy tasks, and the kill
// count is a leaderboard score. Class-wide state, created and forwarded to by MyGameManager.
class KillEnemyCountManager {
public:
    void OnInit() { InitKillEnemyCount(); }
    // Loads both counters (a negative one counts as 0), writing 0 for missing ones.
    void InitKillEnemyCount();
    // One more kill, stored and reported once saved. False when not saved.
    static bool AddKillEnemyCount();
    // One more tamed enemy, stored. False when not saved.
    static bool AddXunhuaCount();

    static inline int killEnemyCount = 0;
    static inline int xunhuaEnemyCount = 0;
};
