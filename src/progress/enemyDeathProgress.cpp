/*
 * Applies the effects of one enemy's death inside a single transaction, so that kill, task
 * progress, reward and medal are committed together. The caller supplies the random draw, which
 * leaves the outcome fixed by the arguments and the current state.
 */
#include "progress/enemyDeathProgress.h"

#include <string>

#include "app/Main.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/TaskManager.h"
#include "progress/CoinManager.h"
#include "progress/KillEnemyCountManager.h"
#include "progress/LevelManager.h"
#include "progress/StoreTransaction.h"

namespace enemydeath {

float EliteMedalChance(int difficulty) {
    constexpr float kChances[] = {0.1f, 0.2f, 0.3f, 0.35f, 0.4f};
    return difficulty >= 0 && difficulty < 5 ? kChances[difficulty] : 0.0f;
}

Result Record(int enemyType, int spar, Rank rank, float medalDraw) {
    Result result;
    CoinManager &coins = CoinManager::GetInstance();
    StoreTransaction tx;
    // The kill is counted through the game manager when there is one, otherwise directly.
    if (MyGameManager *game = Main::GetGameManager())
        game->AddKillEnemyCount();
    else
        KillEnemyCountManager::AddKillEnemyCount();
    if (TaskManager *tasks = Main::GetTaskManager())
        tasks->CheckTaskFinish(TaskType::KILL_ENEMY, enemyType);
    coins.AddCoin(CoinType::jingshi, spar);
    // A medal already in the tally, or a refusal from the coin manager, rules out another, even
    // for a boss.
    if (MyGameManager::dropXunzhang <= 0 && coins.CanDropXunzhang()) {
        // At difficulty 2 the chance is 0.3, so an elite drops on a draw of 0.25 but not on 0.3.
        bool drops =
            rank == Rank::Boss || (rank == Rank::Elite && medalDraw < EliteMedalChance(LevelManager::difficulty));
        if (drops) {
            tx.Keep(MyGameManager::dropXunzhang);
            MyGameManager::dropXunzhang += 1;
            coins.SetDropXunzhangTime();
            result.medalDropped = true;
        }
    }
    result.saved = tx.Commit("the death of enemy " + std::to_string(enemyType));
    // The caller must not announce a medal that was not saved.
    if (!result.saved)
        result.medalDropped = false;
    return result;
}

} // namespace enemydeath
