/*
 * Exercises a reference-counting asset cache on top of a real asset store that reads files from a
 * temporary directory. Adding or getting a cached path raises its count, and the remove that takes
 * the count to zero drops the entry and makes the store sweep out unused assets. Sprites follow
 * another path: they are loaded on demand, shared between calls and not counted by these tests.
 * The checks read counts through Find and watch the store's sweep counter, its cached total and
 * weak pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/runtime/Presentation.h"
#include "support/TestEngine.h"

namespace {

class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        _dir.Write("Go/hero.json", R"({"name": "hero"})");
        _dir.Write("Go/other.json", R"({"name": "other"})");
        std::filesystem::create_directories(_dir.path() / "Tex/UI/TaskView");
        // A real image file on disk, so that the sprite test has something to load under this path
        // without its extension.
        engine::PixelBuffer(4, 4).SavePng(_dir.path() / "Tex/UI/TaskView/jinbi.png");
        engine::RegisterPresentationTypes(_types, _store);
    }
    // The order of these members matters: the store is built from the directory's path and the
    // cache from the store. Destruction runs the other way, so the cache goes before the store it
    // refers to.
    test::TempDir _dir;
    engine::AssetStore _store{_dir.path()};
    engine::ComponentRegistry _types;
    ResourceManager _cache{_store};
};

// Find leaves the count as it is, so a test can look at an entry without adding a reference. The
// -1 keeps a missing entry apart from one with a count.
int CountOf(const ResourceManager &cache, const std::string &path) {
    const ResourceManager::ResourceItem *item = cache.Find(path);
    return item ? item->count : -1;
}

TEST_F(ResourceManagerTest, ReferenceCountsAndTheUnloadSweep) {
    // Each step: the operation, then the expected count (-1: no entry) and sweeps so far.
    enum class Op { Get, Add, Remove };
    struct Step {
        Op op;
        int count;
        int sweeps;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"get of a path never added changes nothing", {{Op::Get, -1, 0}, {Op::Remove, -1, 0}}},
        {"add twice, remove twice: one sweep on the last, a third remove does nothing",
         {{Op::Add, 1, 0}, {Op::Add, 2, 0}, {Op::Remove, 1, 0}, {Op::Remove, -1, 1}, {Op::Remove, -1, 1}}},
        {"add then get counts two references",
         {{Op::Add, 1, 0}, {Op::Get, 2, 0}, {Op::Remove, 1, 0}, {Op::Remove, -1, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own store and cache, because the sweep counter is compared as a
        // running total and would carry over into the next case.
        engine::AssetStore store(_dir.path());
        ResourceManager cache(store);
        std::shared_ptr<engine::Asset> hero = store.Load<engine::Template>("Go/hero");
        ASSERT_TRUE(hero);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const Step &s = c.steps[i];
            // The two arguments may be evaluated in either order. Both orders agree, because a Get
            // of a missing path creates no entry and a Get of a cached one does not remove it.
            if (s.op == Op::Get)
                EXPECT_EQ(cache.GetAsset("Go/hero"), CountOf(cache, "Go/hero") < 0 ? nullptr : hero);
            else if (s.op == Op::Add)
                cache.AddAsset("Go/hero", hero);
            else
                cache.RemoveAsset("Go/hero");
            EXPECT_EQ(CountOf(cache, "Go/hero"), s.count);
            EXPECT_EQ(store.unloadSweeps(), s.sweeps);
        }
    }
}

TEST_F(ResourceManagerTest, TheLastReleaseFreesTheAssetInItsOwnSweep) {
    // A weak pointer sees the asset without keeping it loaded. The inner block ends the test's own
    // strong reference, which would otherwise hold the asset through the sweep.
    std::weak_ptr<engine::Asset> watched;
    {
        std::shared_ptr<engine::Asset> hero = _store.Load<engine::Template>("Go/hero");
        watched = hero;
        _cache.AddAsset("Go/hero", hero);
    }
    std::shared_ptr<engine::Asset> other = _store.Load<engine::Template>("Go/other");
    _cache.AddAsset("Go/other", other);
    ASSERT_FALSE(watched.expired());
    // The cache has to let go of its own reference before the sweep starts, or the asset would
    // still count as used and stay until some later sweep. No frame or second call comes before
    // the check.
    _cache.RemoveAsset("Go/hero");
    EXPECT_TRUE(watched.expired()) << "the released template stayed loaded";
    EXPECT_EQ(_store.cachedCount(), 1u) << "the other template is still referenced";
}

TEST_F(ResourceManagerTest, ACachedPathKeepsItsFirstAssetAndANullEntryStillCounts) {
    std::shared_ptr<engine::Asset> hero = _store.Load<engine::Template>("Go/hero");
    std::shared_ptr<engine::Asset> other = _store.Load<engine::Template>("Go/other");
    _cache.AddAsset("Go/hero", hero);
    _cache.AddAsset("Go/hero", other);
    // Two adds and this Get make a count of 3. The second add raised the count but left the first
    // asset in place.
    EXPECT_EQ(_cache.GetAsset("Go/hero"), hero);
    EXPECT_EQ(CountOf(_cache, "Go/hero"), 3);

    _cache.AddAsset("Go/missing", nullptr);
    // A null result alone could also mean that there is no entry. The count of 2, one add and one
    // Get, shows that the null was stored.
    EXPECT_EQ(_cache.GetAsset("Go/missing"), nullptr);
    EXPECT_EQ(CountOf(_cache, "Go/missing"), 2);
}

TEST_F(ResourceManagerTest, SpritesAreLoadedOnceAndAMissOnceLogged) {
    std::shared_ptr<engine::Sprite> jinbi = _cache.GetSprite("Tex/UI/TaskView/jinbi");
    ASSERT_TRUE(jinbi);
    EXPECT_EQ(jinbi->path(), "Tex/UI/TaskView/jinbi");
    EXPECT_EQ(_cache.GetSprite("Tex/UI/TaskView/jinbi"), jinbi);

    // Two failed requests may log only one message, so the second has to be answered from the
    // remembered miss.
    engine::LogCapture log;
    EXPECT_EQ(_cache.GetSprite("Tex/icon_Dark"), nullptr);
    EXPECT_EQ(_cache.GetSprite("Tex/icon_Dark"), nullptr);
    EXPECT_EQ(log.CountContaining("Asset not found: Tex/icon_Dark"), 1) << log.Dump();

    _store.UnloadUnused();
    EXPECT_EQ(_cache.GetSprite("Tex/UI/TaskView/jinbi"), jinbi) << "sprites are never released";
}

}  // namespace
