/*
 * Checks that a countdown left in the store goes on after boot, one step at a time, stops at 0,
 * and that none starts without a positive stored value.
 */
#include <gtest/gtest.h>

#include "battle/manager/MyGameManager.h"
#include "engine/assets/SettingsStore.h"
#include "progress/ProgressTestGame.h"

namespace {

TEST(VideoDurationTest, AStoredCountdownResumesSecondBySecond) {
    test::TempDir dir;
    test::SeedStore(dir.path(), {{"firstEnter", 1}, {"videoDuration", 3}});
    test::ProgressTestGame g(dir.path());
    engine::SettingsStore &store = g.store();
    EXPECT_EQ(store.GetInt("videoDuration"), 2) << "the first step runs at start-up";
    // From the seeded 3, boot leaves 2, and each batch of 61 frames takes off one more. The second
    // 0 shows that it does not go below zero.
    const int expected[] = {1, 0, 0};
    for (int value : expected) {
        g.fixture().Frame(61);
        EXPECT_EQ(store.GetInt("videoDuration"), value);
    }
    EXPECT_EQ(MyGameManager::videoDuration, 0);
}

TEST(VideoDurationTest, NoStoredCountdownRunsNothing) {
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "a stored 0" : "no key");
        test::TempDir dir;
        test::SeedStore(dir.path(), {{"firstEnter", 1}});
        if (stored)
            test::SeedStore(dir.path(), {{"videoDuration", 0}});
        test::ProgressTestGame g(dir.path());
        g.fixture().Frame(120);
        // Idle frames must neither create the key nor remove a stored 0.
        EXPECT_EQ(g.store().HasKey("videoDuration"), stored);
        EXPECT_EQ(MyGameManager::videoDuration, 0);
    }
}

} // namespace
