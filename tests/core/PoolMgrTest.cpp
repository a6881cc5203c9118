/*
 * Checks a keyed object pool against a fresh test scene. Pushed objects come back in push order,
 * still inactive and parented under the pool's own root, and a key with nothing left gives null.
 * Each test creates its engine before its pool, so the pool is destroyed first, while the scene
 * its objects live in still exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PoolMgr.h"
#include "engine/core/Transform.h"
#include "support/TestEngine.h"

namespace {

using Lattice::Mgr::PoolMgr;

TEST(PoolMgrTest, PoolsAreFirstInFirstOutAndKeepObjectsInactiveUnderTheRoot) {
    test::TestEngine t;
    PoolMgr pools;
    EXPECT_EQ(pools.Pop("Go/never"), nullptr);
    EXPECT_EQ(pools.Count("Go/never"), 0u);

    engine::GameObject *a = t.scene().CreateObject("A");
    engine::GameObject *b = t.scene().CreateObject("B");
    engine::GameObject *c = t.scene().CreateObject("C");
    for (engine::GameObject *o : {a, b, c})
        pools.Push("Go/hit", o);
    EXPECT_EQ(pools.Count("Go/hit"), 3u);
    EXPECT_EQ(pools.Root()->name(), "PoolManager");
    for (engine::GameObject *expected : {a, b, c}) {
        engine::GameObject *popped = pools.Pop("Go/hit");
        ASSERT_EQ(popped, expected);
        EXPECT_FALSE(popped->activeSelf());
        EXPECT_EQ(popped->transform()->parent(), pools.Root()->transform());
    }
    EXPECT_EQ(pools.Pop("Go/hit"), nullptr);
}

TEST(PoolMgrTest, ObjectsDestroyedWhilePooledAreSkipped) {
    test::TestEngine t;
    PoolMgr pools;
    engine::GameObject *a = t.scene().CreateObject("A");
    engine::GameObject *b = t.scene().CreateObject("B");
    pools.Push("Go/hit", a);
    pools.Push("Go/hit", b);
    // A is at the front of the queue, so the next Pop has to pass over it and reach B instead of
    // giving null or a dead pointer.
    t.scene().Destroy(a);
    EXPECT_EQ(pools.Pop("Go/hit"), b);
}

TEST(PoolMgrTest, InitPrefillsWithTheObjectFirstAndDestroyEmptiesThePool) {
    test::TestEngine t;
    PoolMgr pools;
    engine::GameObject *original = t.scene().CreateObject("Effect");
    // The size counts the original: it is queued first and copies fill the other two places, so
    // the second Pop gives a different object.
    pools.Init("Go/effect", original, 3);
    EXPECT_EQ(pools.Count("Go/effect"), 3u);
    engine::GameObject *first = pools.Pop("Go/effect");
    EXPECT_EQ(first, original);
    engine::GameObject *copy = pools.Pop("Go/effect");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_FALSE(copy->activeSelf());

    pools.Push("Go/effect", copy);
    // The handle turns false once its object is gone, which a raw pointer could not show. It is
    // read after a frame, so the object need not vanish inside Destroy itself.
    engine::Handle<engine::GameObject> watched = copy;
    pools.Destroy("Go/effect");
    EXPECT_EQ(pools.Count("Go/effect"), 0u);
    t.Frame();
    EXPECT_FALSE(watched);

    // A size of 0 still stores the object handed in, hence a count of 1.
    pools.Init("Go/single", t.scene().CreateObject("One"), 0);
    EXPECT_EQ(pools.Count("Go/single"), 1u);
}

}  // namespace
