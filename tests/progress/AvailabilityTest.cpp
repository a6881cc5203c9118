#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "progress/ProgressTestGame.h"
#include "progress/UnlockManager.h"

namespace {

// One rule after a restart and during replays: a level-unlocked character once its level is
// reached at the first difficulty, a diamond character once bought.
TEST(AvailabilityTest, ACharacterIsAvailableByTheReachedLevelOrItsPurchase) {
    struct Case {
        const char *name;
        int type;
        int reachedEasy;
        int reachedHard; // difficulty 1
        int playing;     // the level chosen in this run, 0 after a restart
        bool bought;
        bool available;
    };
    const Case cases[] = {
        {"unlock level 0 on a fresh install", 100, 0, 0, 0, false, true},
        {"unlock level 1 before the first win", 201, 0, 0, 1, false, false},
        {"unlock level 1 after a restart that follows its win", 201, 1, 0, 0, false, true},
        {"unlock level 12 while replaying level 3", 101, 12, 0, 3, false, true},
        {"unlock level 12 with level 11 reached", 101, 11, 0, 12, false, false},
        {"another difficulty's progress does not count", 401, 0, 30, 31, false, false},
        {"a diamond character not bought", 102, 48, 48, 0, false, false},
        {"a diamond character bought", 102, 0, 0, 0, true, true},
        {"a type outside the table", 999, 48, 0, 0, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::SeedStore(dir.path(), {{"firstEnter", 1},
                                     {"Level_Number0", c.reachedEasy},
                                     {"Level_Number1", c.reachedHard},
                                     {"102buy", c.bought ? 1 : 0}});
        test::ProgressTestGame g(dir.path());
        LevelManager::currentFightLevel = c.playing;
        EXPECT_EQ(UnlockManager::IsUnlock(c.type), c.available);
        // The shop's medal offer follows the same rule.
        std::vector<int> offer;
        for (int i = 0; i < 20; ++i)
            for (int kind : g.coins().CanBayXunzhang())
                offer.push_back(kind);
        if (c.type != 999) {
            EXPECT_EQ(std::count(offer.begin(), offer.end(), c.type) > 0, c.available);
        }
    }
}

} // namespace
