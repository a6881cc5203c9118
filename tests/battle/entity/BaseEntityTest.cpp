/*
 * Drives stage entities through their whole life, from spawn over load, freeze and clear to reuse
 * from the pool, and checks what can be seen from outside at each stage. Each test builds a
 * BattleFixture, spawns through it or its entity registry, and moves time on by hand with Frame or
 * Seconds, so a load or delay only progresses where the test says so. The path put into the
 * resource cache beforehand decides whether a body loads inside the spawn call or on a later
 * frame. Entities are holders with a separate body object beneath them, and the checks keep the
 * two apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Main.h"
#include "battle/entity/BaseStageEntity.h"
#include "core/PoolMgr.h"
#include "core/ResourceManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/BattleFixture.h"

namespace {

using test::BattleFixture;
using test::TestFighter;

constexpr const char *kGuard = "Character/Own/shooter";
constexpr const char *kEffect = "Go/state_effect/revive/revive";

// A template straight into the cache, as a finished load leaves it.
void CacheTemplate(const std::string &path, const std::string &json) {
    // The JSON is parsed before AddAsset runs, so malformed text throws and leaves the cache as it
    // was.
    Main::GetResourceManager()->AddAsset(path, engine::Template::Parse(nlohmann::json::parse(json), path));
}

// Each row spawns one fighter and counts the frames until its load finishes, then checks that
// position and scale went to the body and not to the holder.
TEST(BaseEntityTest, ACachedSpawnLoadsInsideTheCallAndAnUncachedOneOnALaterFrame) {
    struct Case {
        const char *name;
        bool cached;
        float delay;
        // Frames stepped after OnSpawn has returned, so 0 means that the load was complete inside
        // the call.
        int framesToLoad;
    } cases[] = {
        {"cached, no delay", true, 0.0f, 0},
        {"uncached", false, 0.0f, 1},
        {"cached with a delay of 0.5 s", true, 0.5f, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture b;
        if (c.cached)
            b.Cache(kGuard);
        int callbacks = 0;
        EntityModel model;
        model.id = b.entities().CreateID();
        model.path = kGuard;
        model.position = {2, -1, 0};
        model.scale = {1.5f, 1.5f, 1.5f};
        model.delayTime = c.delay;
        // A null body adds 100 instead of 1, so the total of 1 expected below proves a single call
        // that had a body.
        model.loadFinishCallback = [&](engine::GameObject *body) { callbacks += body ? 1 : 100; };
        TestFighter *f = b.entities().OnSpawn<TestFighter>(model);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(b.entities().Find(model.id), f) << "registered before its body exists";
        int frames = 0;
        // The cap ends the loop when a load never finishes; the count of 100 then fails the frame
        // check.
        while (!f->IsLoadFinish && frames < 100) {
            b.Frame();
            ++frames;
        }
        // One frame of slack absorbs the rounding of summed frame times: 0.5 s at 60 frames per
        // second is 30 frames, so 29 to 31 pass.
        EXPECT_NEAR(frames, c.framesToLoad, 1);
        EXPECT_EQ(callbacks, 1);
        // GetPosition reports where the body is. The holder's own transform remains at zero, so
        // code that wants to move an entity like this one has to move the body.
        EXPECT_EQ(f->GetPosition(), engine::Vector3(2, -1, 0));
        EXPECT_EQ(f->transform()->position(), engine::Vector3()) << "the holder stays at the origin";
        EXPECT_EQ(f->body()->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
        // The holder is named after the last segment of the path plus the id, for example
        // shooter_12 for id 12.
        EXPECT_EQ(f->gameObject()->name(), "shooter_" + std::to_string(model.id));
    }
}

TEST(BaseEntityTest, TheLoadDelayWaitsOutFrozenFrames) {
    BattleFixture b;
    b.Cache(kGuard);
    EntityModel model;
    model.id = b.entities().CreateID();
    model.path = kGuard;
    model.delayTime = 0.5f;
    // The freeze is set in the spawn hook so that it holds before any of the delay can run.
    TestFighter *f =
        b.entities().OnSpawn<TestFighter>(model, [](TestFighter &t) { t.Freeze(FreezeReason::Spotlight()); });
    b.Seconds(2.0f);
    EXPECT_FALSE(f->IsLoadFinish) << "no time passes while frozen";
    f->Thaw(FreezeReason::Spotlight());
    // The delay has its full 0.5 s left after the thaw: 0.45 s are not enough, and the 0.1 s after
    // them make 0.55 s.
    b.Seconds(0.45f);
    EXPECT_FALSE(f->IsLoadFinish);
    b.Seconds(0.1f);
    EXPECT_TRUE(f->IsLoadFinish);
}

// A cached body completes its load inside the spawn: kind fields set after the call arrive too
// late, the spawn's hook sets them in time.
TEST(BaseEntityTest, KindFieldsReachTheSetUpOfACachedBodyThroughTheSpawnHook) {
    BattleFixture b;
    // Spawns a fighter and sets its kind to 200 after the call in both modes; with the hook it is
    // also set before the load. typeSeenAtLoad keeps what the set-up read, so it shows which
    // assignment came in time.
    auto spawn = [&](bool useHook) {
        TestFighter *f = useHook ? b.Spawn<TestFighter>(kGuard, {}, [](TestFighter &t) { t.type = 200; })
                                 : b.Spawn<TestFighter>(kGuard, {});
        f->type = 200;
        return f;
    };
    // Nothing has cached this path yet, so the body loads in the frame below, after the lambda has
    // written the kind.
    TestFighter *first = spawn(false);
    b.Frame();
    ASSERT_TRUE(first->IsLoadFinish);
    EXPECT_EQ(first->typeSeenAtLoad, 200) << "a loading body finishes later";
    // The first load put the template in the cache.
    TestFighter *late = spawn(false);
    EXPECT_EQ(late->typeSeenAtLoad, 0) << "set after the call: the set-up read no kind";
    TestFighter *second = spawn(true);
    ASSERT_TRUE(second->IsLoadFinish);
    EXPECT_EQ(second->typeSeenAtLoad, 200);
}

// Two bodies are loaded through the cache, given back, and taken out again by two new entities.
// The body pointers prove the reuse and its order, the entry's count proves which bodies hold a
// reference.
TEST(BaseEntityTest, PooledStageBodiesComeBackFirstInFirstOutAndTakeNoCacheReference) {
    BattleFixture b;
    b.Cache(kEffect);
    int callbacksUnderTheHolder = 0;
    auto spawn = [&] {
        EntityModel model;
        model.id = b.entities().CreateID();
        model.path = kEffect;
        model.loadFinishCallback = [&](engine::GameObject *body) {
            // Adds 1 when the body's parent carries the body's own name. The parent is used
            // unchecked, so the body must hang under its holder before the callback runs.
            callbacksUnderTheHolder += body->parent()->name() == body->name() ? 1 : 0;
        };
        return b.entities().OnSpawn<BaseStageEntity>(model);
    };
    // The cache entry of the effect holds this many references.
    auto expectReferences = [](int count, const char *why) {
        // A failed ASSERT in a lambda leaves only the lambda, so the test itself goes on to its
        // next step.
        const auto *entry = Main::GetResourceManager()->Find(kEffect);
        ASSERT_NE(entry, nullptr) << why;
        EXPECT_EQ(entry->count, count) << why;
    };
    BaseStageEntity *a = spawn();
    BaseStageEntity *c = spawn();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    // One reference comes from the fixture's Cache call and one from each of the two bodies, which
    // makes 3; clearing both entities brings it back to 1.
    expectReferences(3, "two bodies loaded through the cache");
    // Kept to recognise the bodies later: they outlive the entities that are cleared next.
    engine::GameObject *bodyA = a->body();
    engine::GameObject *bodyC = c->body();
    a->Clear();
    c->Clear();
    expectReferences(1, "both given back");
    EXPECT_EQ(b.entities().count(), 0u);
    b.Frame();

    BaseStageEntity *first = spawn();
    BaseStageEntity *second = spawn();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->IsLoadFinish && second->IsLoadFinish) << "a pooled body loads at once";
    // The body of a went back first and therefore comes out first.
    EXPECT_EQ(first->body(), bodyA);
    EXPECT_EQ(second->body(), bodyC);
    // A reused body must be moved under its new holder and switched on again, or it would stay out
    // of sight in the pool.
    EXPECT_EQ(first->body()->transform()->parent(), first->transform());
    EXPECT_TRUE(first->body()->activeInHierarchy());
    expectReferences(1, "pooled bodies take none");
    EXPECT_EQ(callbacksUnderTheHolder, 4) << "the callback finds the holder as the body's parent";
    // Counted while both bodies are in use. The pool is a singleton, so the check compares against
    // this number and not against a fixed one.
    size_t pooled = Lattice::Mgr::PoolMgr::GetInstance().Count(kEffect);
    engine::LogCapture log;
    // Clearing twice must give the body back once; handing it in twice would let two later spawns
    // share it. Together with the body that OnLeaveScene returns, the pool grows by exactly 2.
    first->Clear();
    first->Clear();
    second->OnLeaveScene();
    expectReferences(1, "bodies from the pool give back no reference");
    EXPECT_EQ(Lattice::Mgr::PoolMgr::GetInstance().Count(kEffect), pooled + 2) << "a second clear does nothing";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

TEST(BaseEntityTest, FreezingSavesAndRestoresEveryAnimatorSpeedInOrder) {
    struct Case {
        const char *name;
        std::vector<float> speeds;
    } cases[] = {
        {"no animator", {}},
        {"one animator", {1.5f}},
        {"three animators", {0.5f, 2.0f, 1.0f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture b;
        nlohmann::json body = {{"name", "body"}, {"children", nlohmann::json::array()}};
        // Each speed gets a child of its own with an Animator, in table order, so that the
        // animators found below line up with the speeds by index.
        for (size_t i = 0; i < c.speeds.size(); ++i)
            body["children"].push_back(
                {{"name", "part" + std::to_string(i)},
                 {"components", {{{"type", "Animator"}, {"fields", {{"speed", c.speeds[i]}}}}}}});
        CacheTemplate("Test/body", body.dump());
        EntityModel model;
        model.id = 1;
        model.path = "Test/body";
        BaseStageEntity *e = b.entities().OnSpawn<BaseStageEntity>(model);
        ASSERT_TRUE(e->IsLoadFinish);
        std::vector<engine::Animator *> animators = e->body()->GetComponentsInChildren<engine::Animator>();
        ASSERT_EQ(animators.size(), c.speeds.size());
        e->StopAnimation();
        // A second stop must not save again: it would record the zeros of the stopped animators,
        // and the start below would restore 0 instead of, say, 1.5.
        e->StopAnimation();
        for (engine::Animator *a : animators)
            EXPECT_EQ(a->speed(), 0.0f);
        // A single start is enough after two stops, since stops for the same reason do not add up.
        e->StartAnimation();
        EXPECT_FALSE(e->isStop());
        for (size_t i = 0; i < animators.size(); ++i)
            EXPECT_EQ(animators[i]->speed(), c.speeds[i]);
    }
}

// Plays a list of freezes and undos on one fighter and checks the frozen state after each step.
// The fighter stays frozen while at least one reason is left.
TEST(BaseEntityTest, EachUndoLiftsOnlyItsOwnFreeze) {
    using Step = std::pair<const char *, bool>; // action, frozen after it
    // In the first row the laser freezes, dark adds the spotlight, bright lifts only the spotlight
    // so the laser still holds, and release ends the freeze. The third row shows that a stop
    // without a reason shares the spotlight's: one start lifts both.
    struct Case {
        const char *name;
        std::vector<Step> steps;
    } cases[] = {
        {"a spotlight over a laser", {{"laser", true}, {"dark", true}, {"bright", true}, {"release", false}}},
        {"a laser over a spotlight", {{"dark", true}, {"laser", true}, {"release", true}, {"bright", false}}},
        {"a plain freeze is the spotlight's", {{"stop", true}, {"dark", true}, {"start", false}}},
        {"an undo without its freeze changes nothing", {{"laser", true}, {"bright", true}, {"start", true}}},
        {"two lasers", {{"laser", true}, {"laser2", true}, {"release", true}, {"release2", false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture b;
        b.Cache(kGuard);
        TestFighter *f = b.Spawn(kGuard, {0, 0, 0});
        ASSERT_NE(f, nullptr);
        for (const Step &step : c.steps) {
            SCOPED_TRACE(step.first);
            std::string action = step.first;
            // The number tells lasers apart: releasing 7 leaves the freeze of 8 in place.
            if (action == "laser")
                f->StopAnimation(FreezeReason::Laser(7));
            else if (action == "laser2")
                f->StopAnimation(FreezeReason::Laser(8));
            else if (action == "release")
                f->StartAnimation(FreezeReason::Laser(7));
            else if (action == "release2")
                f->StartAnimation(FreezeReason::Laser(8));
            else if (action == "dark")
                f->SetDark();
            else if (action == "bright")
                f->SetBright();
            else if (action == "stop")
                f->StopAnimation();
            else if (action == "start")
                f->StartAnimation();
            EXPECT_EQ(f->isStop(), step.second);
            // Speed follows the combined state, 0 while a reason remains and back to 1 once the
            // last is gone.
            EXPECT_EQ(f->animator->speed(), step.second ? 0.0f : 1.0f) << "the animators follow";
        }
    }
}

} // namespace
