/*
 * Checks how a fighter's AI controller finds its behaviour tree, runs and stops it, and counts
 * down the pause between fights. The first two tests cache a body, and a tree under the name that
 * body gives, before they spawn, because the controller loads its tree during the spawn. The third
 * drives a bare controller by hand, step by step, and the last runs a single stock task against a
 * walking fighter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/Main.h"
#include "battle/ai/AIController.h"
#include "core/ResourceManager.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/ai/BehaviorTreeAsset.h"
#include "engine/ai/BehaviorTreeSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/AIFixture.h"

namespace {

using test::AIBattle;
using test::TestFighter;

constexpr const char *kBody = "Test/ai/body";
constexpr const char *kTree = "Test/ai/tree";

// A fighter that fights for the player as a tamed enemy.
class TamedFighter : public TestFighter {
public:
    // Set in the constructor because the controller picks its tree name during the spawn; a flag
    // set after Spawn returned would come too late.
    TamedFighter() { _isXunhua = true; }
};

// A body naming kTree, and kTree (a tree that idles) in the resource cache.
void CacheBodyAndTree(AIBattle &ai) {
    test::CacheTemplate(kBody, nlohmann::json::parse(R"({"name": "aibody", "children": [
        {"name": "Body", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "Tex/Character/Own/shooter/daiji_0"}},
            {"type": "Animator", "fields": {"controller": "Anim/Character/Own/shooter"}},
            {"type": "CharacterResource", "fields": {"aiFile": "Test/ai/tree",
                "socketList": [{"ref": "Root"}, {"ref": "Bosom"}, {"ref": "Head"}, {"ref": "Weapen"}]}}]},
        {"name": "Root"}, {"name": "Bosom"}, {"name": "Head"}, {"name": "Weapen"}]})"));
    // The task registry that Parse needs belongs to the engine's tree system, so the battle must
    // be booted before this helper runs.
    auto *system = ai.b().engine().GetSystem<engine::BehaviorTreeSystem>();
    ASSERT_NE(system, nullptr);
    auto tree = engine::BehaviorTreeAsset::Parse(nlohmann::json::parse(R"({"root": {"task": "Idle"}})"), kTree,
                                                 system->tasks());
    ASSERT_NE(tree, nullptr);
    Main::GetResourceManager()->AddAsset(kTree, tree);
}

TEST(AIControllerTest, ATreeNamedByTheBodyRunsUnderTheHolderForItsCharacter) {
    AIBattle ai;
    CacheBodyAndTree(ai);
    TestFighter *f = ai.b().Spawn<TestFighter>(kBody, {0, 0, 0});
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->aiController, nullptr);
    engine::BehaviorTree *tree = f->aiController->tree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(f->aiController->aiFile(), kTree);
    EXPECT_EQ(tree->transform()->parent(), f->transform());
    EXPECT_EQ(tree->GetOwner().Get(), f);
    EXPECT_TRUE(f->aiController->isRunning());
    ai.b().Frame(3);
    // The idle tree starts over after it completes, so three frames give at least three passes.
    EXPECT_GE(tree->completedPasses(), 3);
    // Kept: a tree taken from the cache counts one reference for the look-up and one for the add.
    const ResourceManager::ResourceItem *item = Main::GetResourceManager()->Find(kTree);
    ASSERT_NE(item, nullptr);
    // The AddAsset in CacheBodyAndTree gives the first count and the controller's load the other
    // two: 1 + 2 = 3.
    EXPECT_EQ(item->count, 3);

    f->aiController->StopAI();
    // Read after StopAI, so a single late pass in the next three frames would show.
    int passes = tree->completedPasses();
    ai.b().Frame(3);
    EXPECT_EQ(tree->completedPasses(), passes);
    f->aiController->StartAI();
    ai.b().Frame();
    EXPECT_GT(tree->completedPasses(), passes);
    f->Dead();
    // No frame runs after Dead, so the stop has to happen inside that call.
    EXPECT_FALSE(f->aiController->isRunning());
}

TEST(AIControllerTest, ATamedEnemyLoadsTheXunhuaTreeAndAMissingTreeLogsOnce) {
    AIBattle ai;
    CacheBodyAndTree(ai);
    // Opened before the spawn, since the missing tree is logged while the fighter is being
    // spawned.
    engine::LogCapture log;
    TamedFighter *f = ai.b().Spawn<TamedFighter>(kBody, {0, 0, 0});
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->aiController, nullptr);
    // The body's own file name with "Xunhua" appended; nothing is cached under it, so the
    // controller exists but holds no tree.
    EXPECT_EQ(f->aiController->aiFile(), "Test/ai/treeXunhua");
    EXPECT_EQ(f->aiController->tree(), nullptr);
    EXPECT_EQ(log.CountContaining("ai asset is null : Test/ai/treeXunhua"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
    // Without a tree the switches do nothing.
    f->aiController->StopAI();
    f->aiController->StartAI();
    EXPECT_FALSE(f->aiController->isRunning());
}

TEST(AIControllerTest, FightIntervelDrainsOnlyOutOfTheSkillState) {
    AIBattle ai;
    TestFighter *f = ai.a().Own({0, 0, 0});
    ASSERT_NE(f, nullptr);
    // A controller of its own, not the fighter's: the OnUpdate calls below are the sole thing that
    // drains it.
    AIController c;
    c.OnInit(nullptr, "");
    c.entity = f;
    EXPECT_FLOAT_EQ(c.fightIntervel, 0.5f);
    f->state = StateType::SkillState;
    // 60 steps make 1 s, twice the 0.5 s pause, so a drain in this state could not be missed.
    for (int i = 0; i < 60; ++i)
        c.OnUpdate(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(c.fightIntervel, 0.5f);
    f->state = StateType::IdleState;
    // 29 / 60 = 0.483 s, just short of 0.5.
    for (int i = 0; i < 29; ++i)
        c.OnUpdate(1.0f / 60.0f);
    EXPECT_GT(c.fightIntervel, 0.0f);
    // Two steps, since rounding may leave the 30th a hair above 0; the 31st, at 0.517 s, is surely
    // past it.
    c.OnUpdate(1.0f / 60.0f);
    c.OnUpdate(1.0f / 60.0f);
    EXPECT_LE(c.fightIntervel, 0.0f);
    float after = c.fightIntervel;
    c.OnUpdate(1.0f / 60.0f);
    EXPECT_EQ(c.fightIntervel, after) << "it stops once at or below 0";
}

TEST(AIControllerTest, TheStockIdleIdlesAWalkingCharacter) {
    AIBattle ai;
    TestFighter *f = ai.s().Caster({0, 0.5f, 0}, {});
    ASSERT_NE(f, nullptr);
    f->MoveTo({3, 0, 0});
    ai.b().Frame();
    // Makes sure that the fighter walks first, so the idle state at the end comes from the task.
    ASSERT_EQ(f->state, StateType::MoveState);
    engine::BehaviorTree *tree = ai.Task(*f, "Idle");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(AIBattle::Run(*tree), engine::TaskStatus::Success);
    ai.b().Frame();
    EXPECT_EQ(f->state, StateType::IdleState);
}

} // namespace
