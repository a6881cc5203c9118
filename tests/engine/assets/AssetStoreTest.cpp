/*
 * Exercises the asset store against real files in a temporary directory, from loading by
 * extensionless path to caching, refusal of bad paths and unloading. Most tests build a store
 * directly on the directory; the asynchronous and nesting tests go through a test engine, since
 * finishing a request takes a frame and the engine supplies the store and the place to write.
 * Failures are checked through two outputs together: the null result and the error lines caught by
 * a log capture that must exist before the load runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/ai/BehaviorTreeAsset.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Template.h"
#include "engine/assets/jsonText.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/BitmapFont.h"
#include "support/TestEngine.h"

namespace {

// The requested names carry no extension: "config/property" finds property.txt and "data/thing"
// finds thing.json. The asset then reports the logical path it was asked for, not the file name on
// disk.
TEST(AssetStoreTest, LoadsByLogicalPathThroughTheExtensionList) {
    test::TempDir dir;
    dir.Write("config/property.txt", "a\tb\n");
    dir.Write("data/thing.json", R"({"x": 1})");
    engine::AssetStore store(dir.path());
    auto text = store.Load<engine::TextAsset>("config/property");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "a\tb\n");
    EXPECT_EQ(text->path(), "config/property");
    // A second load must return the identical object, which shows it came from the cache and not
    // from a fresh read.
    EXPECT_EQ(store.Load<engine::TextAsset>("config/property"), text);
    auto json = store.Load<engine::JsonAsset>("data/thing");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->json()["x"], 1);
}

TEST(AssetStoreTest, PathsOutsideTheRootAreRefused) {
    test::TempDir outside;
    outside.Write("secret.txt", "secret");
    test::TempDir dir;
    dir.Write("ok.txt", "ok");
    // The link itself lies inside the root, so "link/secret" looks harmless as text. Only
    // resolving it to its real location shows that it leaves the root.
    std::filesystem::create_directory_symlink(outside.path(), dir.path() / "link");
    engine::AssetStore store(dir.path());
    struct Case {
        const char *name;
        std::string path;
        const char *message;
    };
    // The NUL case passes the length 4 explicitly. Built from the bare literal, the string would
    // end at the zero byte and become "ok", which names a file that exists and would load.
    const Case cases[] = {
        {"parent", "../" + outside.path().filename().string() + "/secret", "relative segment"},
        {"absolute", (outside.path() / "secret").string(), "absolute path"},
        {"empty segment", "config//property", "empty segment"},
        {"dot", "./ok", "relative segment"},
        {"nul", std::string("ok\0x", 4), "NUL"},
        {"backslash", "a\\b", "backslash"},
        {"empty", "", "empty path"},
        {"link leading out", "link/secret", "outside the asset root"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps errors of earlier cases out of the count, so exactly
        // one line has to come from this load.
        engine::LogCapture log;
        EXPECT_EQ(store.Load<engine::TextAsset>(c.path), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.Contains(c.message)) << log.Dump();
    }
}

TEST(AssetStoreTest, MissingAssetIsNullWithOneError) {
    test::TempDir dir;
    engine::AssetStore store(dir.path());
    engine::LogCapture log;
    EXPECT_EQ(store.Load<engine::TextAsset>("nothing/here"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Asset not found: nothing/here"));
}

TEST(AssetStoreTest, AsyncLoadsCompleteOnALaterFrame) {
    test::TestEngine t;
    t.assetDir().Write("a.txt", "A");
    // One request names a file that exists and the other one that does not. Both are made before
    // the frame, so a single frame must finish the two.
    auto request = t.engine().assets().LoadAsync<engine::TextAsset>("a");
    auto missing = t.engine().assets().LoadAsync<engine::TextAsset>("b");
    EXPECT_FALSE(request->isDone());
    t.Frame();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->Get<engine::TextAsset>()->text(), "A");
    // A failed request still becomes done, with a null asset. Code that waits on isDone would
    // otherwise wait forever for a missing file.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST(AssetStoreTest, UnloadUnusedDropsOnlyWhatNobodyHolds) {
    test::TempDir dir;
    dir.Write("a.txt", "A");
    dir.Write("b.txt", "B");
    engine::AssetStore store(dir.path());
    auto held = store.Load<engine::TextAsset>("a");
    // The returned pointer is dropped at once, so afterwards the cache alone refers to "b" and
    // UnloadUnused may release it. "a" survives because held still refers to it.
    store.Load<engine::TextAsset>("b");
    EXPECT_EQ(store.cachedCount(), 2u);
    EXPECT_EQ(store.UnloadUnused(), 1);
    EXPECT_EQ(store.cachedCount(), 1u);
    EXPECT_EQ(store.Load<engine::TextAsset>("a"), held);
}

TEST(AssetStoreTest, JsonNestedTooDeepIsRefusedWithOneLineNamingTheFile) {
    test::TestEngine t;
    engine::AssetStore &store = t.engine().assets();
    // Wraps inner in depth pairs of brackets: nested(3, "1") gives [[[1]]].
    auto nested = [](int depth, const std::string &inner) {
        return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
    };
    // 200 KB of brackets in a template field: recursing over it would overflow the stack.
    const std::string deep = nested(100000, "1");
    struct Case {
        const char *name;
        std::string path;
        std::string text;
        // The loaders return different types, so each case reduces its own to a bool. The input
        // script is parsed straight from the string and takes its name as an argument; the others
        // read the file written in the loop.
        std::function<bool()> load;
    };
    const Case cases[] = {
        {"template field", "Go/deep",
         R"({"name": "A", "components": [{"type": "Transform", "fields": {"v": )" + deep + "}}]}",
         [&] { return store.Load<engine::Template>("Go/deep") != nullptr; }},
        {"JSON asset", "data/deep", deep, [&] { return store.Load<engine::JsonAsset>("data/deep") != nullptr; }},
        {"behaviour tree", "AI/deep", R"({"root": )" + deep + "}",
         [&] { return store.Load<engine::BehaviorTreeAsset>("AI/deep") != nullptr; }},
        {"animator controller", "Anim/deep", R"({"clips": )" + deep + "}",
         [&] { return store.Load<engine::AnimatorController>("Anim/deep") != nullptr; }},
        {"bitmap font", "Fonts/deep", R"({"glyphs": )" + deep + "}",
         [&] { return store.Load<engine::BitmapFont>("Fonts/deep") != nullptr; }},
        {"input script", "script", deep,
         [&] { return engine::ScriptedInputSource::FromJson(deep, "script").has_value(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        t.assetDir().Write(c.path + ".json", c.text);
        engine::LogCapture log;
        EXPECT_FALSE(c.load());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
        // The limit is spelled out as text here, while the checks after the loop use
        // kMaxJsonDepth. A change of the limit has to reach this string as well.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "deeper than 256 levels: " + c.path)) << log.Dump();
    }
    // The limit itself is allowed.
    t.assetDir().Write("data/limit.json", nested(engine::kMaxJsonDepth, "1"));
    EXPECT_NE(store.Load<engine::JsonAsset>("data/limit"), nullptr);
    // One level more than the accepted file, so the pair pins the boundary exactly and would catch
    // an off-by-one in the depth check.
    t.assetDir().Write("data/over.json", nested(engine::kMaxJsonDepth + 1, "1"));
    EXPECT_EQ(store.Load<engine::JsonAsset>("data/over"), nullptr);
    // Brackets inside strings do not count.
    t.assetDir().Write("data/text.json", R"({"s": ")" + std::string(1000, '[') + R"(\"]"})");
    // The real depth is 1. The string holds 1000 opening brackets, then an escaped quote and a
    // closing bracket, so a scanner that took the escaped quote for the end of the string would
    // count that last bracket as structure.
    EXPECT_NE(store.Load<engine::JsonAsset>("data/text"), nullptr);
}

} // namespace
