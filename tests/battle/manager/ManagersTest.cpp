/*
 * Checks three managers that share no state with each other: the grid lookup with its per-block
 * character lists, the tutorial steps and the display language. The last two read a settings store
 * in OnInit, so the tests fill the store first, then call OnInit, then look at both the manager
 * and the store. The language is a static value that outlives each manager, so the test sets it
 * before each case and again at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/SettingsKeys.h"
#include "battle/manager/BlockManager.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "support/BattleFixture.h"

namespace {

TEST(BlockManagerTest, TheGridCoversTheFieldRowByRow) {
    BlockManager blocks;
    EXPECT_EQ(blocks.FindBlock({0, 0, 0}), nullptr) << "no block before OnInit";
    blocks.OnInit();
    EXPECT_EQ(blocks.blocks().size(), 400u);
    EXPECT_EQ(blocks.minX, -100.0f);
    // A block is 10 wide and a row holds 20, so id = row * 20 + column, both counted from -100.
    // The origin gives 10 * 20 + 10 = 210. Only the final id is bounded, not the column: x 105
    // gives column 20 in row 0, so id 20, and x -115 gives column -1 in row 1, so id 19. At z 100
    // the id is 410, past the last one, 399.
    struct Case {
        const char *name;
        engine::Vector3 position;
        int id; // -1: none
    };
    const Case cases[] = {
        {"the origin", {0, 0, 0}, 210},
        {"the lowest corner", {-100, 0, -100}, 0},
        {"the highest corner", {99.9f, 0, 99.9f}, 399},
        {"y does not matter", {0, 55, 0}, 210},
        {"truncation toward zero folds -110..-100 into column 0", {-105, 0, -95}, 0},
        {"x beyond the right edge lands in the next row", {105, 0, -95}, 20},
        {"x below -110 lands in the previous row", {-115, 0, -85}, 19},
        {"beyond the top", {0, 0, 100}, -1},
        {"below the lowest row", {0, 0, -111}, -1},
        {"far away", {1e30f, 0, 1e30f}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BlockManager::Block *block = blocks.FindBlock(c.position);
        if (c.id < 0) {
            EXPECT_EQ(block, nullptr);
            continue;
        }
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->id, c.id);
    }
    const BlockManager::Block *first = blocks.FindBlock({-100, 0, -100});
    // The second -100 is the lower z edge, as the grid lies in the x and z plane.
    EXPECT_EQ(first->rect, (engine::Rect{-100, -100, 10, 10}));
}

TEST(BlockManagerTest, ABlockListsEachCharacterOnce) {
    test::BattleFixture b;
    b.Cache("Character/Own/shooter");
    test::TestFighter *one = b.Spawn("Character/Own/shooter", {0, 0, 0});
    test::TestFighter *two = b.Spawn("Character/Own/shooter", {1, 0, 0});
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    BlockManager blocks;
    blocks.OnInit();
    BlockManager::Block *block = blocks.FindBlock({0, 0, 0});
    ASSERT_NE(block, nullptr);
    block->AddCharacter(one);
    block->AddCharacter(one);
    block->AddCharacter(two);
    EXPECT_EQ(block->characterList.size(), 2u);
    block->RemoveCharacter(one);
    // Removing a character that is no longer listed leaves the list alone; two must still be
    // there.
    block->RemoveCharacter(one);
    ASSERT_EQ(block->characterList.size(), 1u);
    // The list holds handles, hence the Get.
    EXPECT_EQ(block->characterList.front().Get(), two);
}

TEST(NewTeachManagerTest, LoadsStoredStepsAndWritesMissingOnesAsNotPassed) {
    engine::SettingsStore settings("");
    settings.SetInt("newTeach_2", 1);
    settings.SetInt("newTeach_5", 7);
    NewTeachManager teach(settings);
    teach.OnInit();
    // Keys count from 0 and the enumerator names from 1, so teach_3 reads newTeach_2 and Teach_12
    // below writes newTeach_11.
    EXPECT_TRUE(teach.IsPass(NewTeachType::teach_3));
    EXPECT_FALSE(teach.IsPass(NewTeachType::teach_6)) << "only a stored 1 counts as passed";
    // Count is no step of its own and reads as not passed.
    EXPECT_FALSE(teach.IsPass(NewTeachType::Count));
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        std::string key = "newTeach_" + std::to_string(step);
        ASSERT_TRUE(settings.HasKey(key));
        if (step != 2 && step != 5) {
            // The default of -1 tells a written 0 from a missing key.
            EXPECT_EQ(settings.GetInt(key, -1), 0);
        }
    }
    EXPECT_EQ(settings.GetInt("newTeach_5"), 7) << "a stored value is never rewritten by the load";
    EXPECT_FALSE(settings.HasKey("newTeach_12"));

    teach.SetPass(NewTeachType::Teach_12);
    // SetPass updates the loaded state and the store together, so no second OnInit is needed.
    EXPECT_TRUE(teach.IsPass(NewTeachType::Teach_12));
    EXPECT_EQ(settings.GetInt("newTeach_11"), 1);
}

TEST(MyGameManagerTest, TheDisplayLanguageIsLoadedOrDefaultsToEnglish) {
    struct Case {
        const char *name;
        int stored; // -1: no key
        LanguageType expected;
        int storedAfter;
        bool logged;
    };
    const Case cases[] = {
        {"no key writes english", -1, LanguageType::english, 1, false},
        {"a stored language", 5, LanguageType::korea, 5, false},
        {"chinese is 0, not a missing value", 0, LanguageType::chinese, 0, false},
        {"out of range is logged and kept", 42, LanguageType::english, 42, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        engine::SettingsStore settings("");
        if (c.stored >= 0)
            settings.SetInt(SettingsKeys::language, c.stored);
        // Spanish is expected by no case, so a match can only come from OnInit and not from the
        // case before.
        LanguageManager::Language = LanguageType::spanish;
        MyGameManager game(settings);
        engine::LogCapture log;
        game.OnInit();
        EXPECT_EQ(LanguageManager::Language, c.expected);
        // For 42 the fallback to English touches the display language alone; the store keeps its
        // number. A missing key, by contrast, is written as 1.
        EXPECT_EQ(settings.GetInt(SettingsKeys::language, -1), c.storedAfter);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Stored value repaired: language = 42"), c.logged);
    }
    engine::SettingsStore settings("");
    MyGameManager game(settings);
    game.SetLanguage(LanguageType::france);
    EXPECT_EQ(LanguageManager::Language, LanguageType::france);
    EXPECT_EQ(settings.GetInt(SettingsKeys::language), 9);
    // Language is static, so France would otherwise stay set for tests that run later in the same
    // process.
    LanguageManager::Language = LanguageType::english;
}

} // namespace
