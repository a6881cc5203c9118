/*
 * Checks how the game picks its language, sizes its camera and brings up its managers. The
 * language and camera-size rules are first called directly as static functions with tables of
 * values. The remaining tests build a GameFixture, which boots the game on construction unless
 * told otherwise, and then inspect Main's static state and the objects it found in the scene.
 * Because boot happens inside the fixture's constructor, options, asset files and log captures
 * must be prepared before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DeviceLanguage.h"
#include "app/Main.h"
#include "battle/manager/LanguageManager.h"
#include "effects/BloomRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "ui/framework/UIManager.h"

namespace {

// "ChineseSimplified" and "ChineseTraditional" have choices of their own, but plain "Chinese"
// contains neither longer name and ends up as English. "Italian" and "Unknown" take the same
// fallback.
TEST(DeviceLanguageTest, FirstLaunchChoiceBySubstring) {
    struct Row {
        const char *name;
        LanguageType expected;
    };
    const Row rows[] = {
        {"ChineseSimplified", LanguageType::chinese}, {"ChineseTraditional", LanguageType::fanwen},
        {"Chinese", LanguageType::english},           {"Italian", LanguageType::english},
        {"Korean", LanguageType::korea},              {"French", LanguageType::france},
        {"German", LanguageType::germany},            {"Japanese", LanguageType::japanese},
        {"Russian", LanguageType::russian},           {"Portuguese", LanguageType::portuguese},
        {"Spanish", LanguageType::spanish},           {"English", LanguageType::english},
        {"Unknown", LanguageType::english},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(DeviceLanguage::ToLanguageType(r.name), r.expected);
    }
}

// The region decides for Chinese: CN gives simplified, TW and HK give traditional, and a bare "zh"
// stays plain "Chinese". Suffixes such as ".UTF-8" or "@euro" do not affect the result, and the
// "C" locale gives "Unknown".
TEST(DeviceLanguageTest, LocaleNamesMapToPlatformNames) {
    struct Row {
        const char *locale;
        const char *name;
    };
    const Row rows[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
        {"zh", "Chinese"},                    {"ko_KR.UTF-8", "Korean"},             {"pt_BR", "Portuguese"},
        {"de_DE@euro", "German"},             {"it_IT.UTF-8", "Italian"},            {"C", "Unknown"},
        {"en_US.UTF-8", "English"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.locale);
        EXPECT_EQ(DeviceLanguage::NameOfLocale(r.locale), r.name);
    }
}

TEST(MainTest, CameraSizeFollowsTheScreenShape) {
    struct Row {
        const char *name;
        float aspect;
        float size;
    };
    const Row rows[] = {
        {"exactly 2", 2.0f, 4.5f},
        {"just above 2", 2.0001f, 5.0f},
        {"16:9", 16.0f / 9.0f, 5.0625f},
        {"4:3", 4.0f / 3.0f, 6.75f},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_FLOAT_EQ(Main::OrthographicSizeFor(r.aspect), r.size);
    }
}

TEST(MainTest, BootCreatesAndStartsTheManagersInTheirFixedOrder) {
    // Declared ahead of the fixture so that it sees the lines logged while the game boots.
    engine::LogCapture log;
    test::GameFixture game;
    const std::vector<std::string> expected = {
        "EntityManager", "ResourceManager", "BlockManager", "NotificationCenter", "MyGameManager",
        "SelfTeamManager", "EnemyTeamManager", "TalentManager", "TaskManager", "AudioManager", "NewTeachManager",
        "StoryManager", "FirstLaunchLanguage", "Loader", "SelfTeamManager.OnInit", "BlockManager.OnInit",
        "MyGameManager.OnInit", "NotificationCenter.OnInit", "EnemyTeamManager.OnInit", "TalentManager.OnInit",
        "TaskManager.OnInit", "NewTeachManager.OnInit", "AdsManager.OnInit", "AudioManager.OnInit", "UIManager",
        "CameraSize"};
    // Comparing whole vectors pins the order as well as the content: a swapped, extra or absent
    // step fails. Creation steps come first, the language choice and "Loader" follow, and after
    // them the OnInit calls, whose order differs from the creation order.
    EXPECT_EQ(Main::StartupSteps(), expected);
    EXPECT_FALSE(Main::StartupFailed());
    ASSERT_NE(game.main(), nullptr);
    EXPECT_EQ(Main::GetInstance(), game.main());
    ASSERT_NE(Main::GetUIManager(), nullptr);
    EXPECT_EQ(Main::GetUIManager()->gameObject()->name(), "UIMainRoot");
    ASSERT_TRUE(game.main()->mainCanvasRectTransform);
    EXPECT_EQ(game.main()->mainCanvasRectTransform->gameObject()->name(), "MainCanvas");
    EXPECT_TRUE(game.main()->canvasScaler);
    // 1280x720 is 16:9.
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 5.0625f);
    // The first launch logs the device language as its one error line, and nothing else goes wrong.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "English"));
    // With the single error line identified above, a warning count of zero completes the check
    // that boot logs nothing unexpected.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Dump();
}

// Two launches share one data directory. The first stores the device's language, and the second
// must use the stored choice although the device reports another.
TEST(MainTest, OnlyTheFirstLaunchAsksTheDevice) {
    test::TempDir data;
    {
        test::GameFixture::Options options;
        // The directory belongs to the outer scope, so it outlives the first game and carries its
        // settings over to the second.
        options.dataDirectory = data.path();
        options.deviceLanguage = "Korean";
        test::GameFixture game(options);
        EXPECT_EQ(LanguageManager::Language, LanguageType::korea);
        // Korean is stored as 5. The default of -1 makes an absent key fail differently from a
        // wrongly stored language.
        EXPECT_EQ(game.engine().settings().GetInt("language", -1), 5);
        EXPECT_EQ(game.engine().settings().GetInt("firstEnter"), 1);
    }
    test::GameFixture::Options options;
    options.dataDirectory = data.path();
    // A different device language is needed here: with "Korean" again, the test could not tell a
    // stored value from a fresh choice.
    options.deviceLanguage = "French";
    test::GameFixture game(options);
    EXPECT_EQ(LanguageManager::Language, LanguageType::korea);
    // The language could be right by luck, so the step list is checked too: the second boot must
    // not contain the first-launch step.
    EXPECT_EQ(std::count(Main::StartupSteps().begin(), Main::StartupSteps().end(), "FirstLaunchLanguage"), 0);
}

// Covers the same limit as the size table, but through a real frame, and adds the shift of the two
// boundary transforms.
TEST(MainTest, OnlyScreensWiderThanTwoGetSizeFiveAndMoveTheBounds) {
    struct Row {
        const char *name;
        int width;
        int height;
        float size;
        float shift;
    };
    // 2000 / 1000 is exactly 2, so the size is 9 / 2 = 4.5 and x stays put. 2100 / 1000 is 2.1, so
    // the size is 5 and x grows by 1.
    const Row rows[] = {
        {"exactly 2: 9 / aspect, bounds stay", 2000, 1000, 4.5f, 0.0f},
        {"wider than 2: size 5, bounds move by +1 on x", 2100, 1000, 5.0f, 1.0f},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        test::GameFixture::Options options;
        // Boot is held back so the original positions can be read and the screen resized before
        // the frame that applies the camera size.
        options.boot = false;
        test::GameFixture game(options);
        engine::Transform *top = game.main()->top.Get();
        engine::Transform *down = game.main()->down.Get();
        ASSERT_NE(top, nullptr);
        ASSERT_NE(down, nullptr);
        engine::Vector3 topBefore = top->position();
        engine::Vector3 downBefore = down->position();
        engine::Screen::SetSize(r.width, r.height);
        game.Frame();
        // The screen size is set through a static call and would outlast this fixture, so it goes
        // back to 1280 by 720 before the checks.
        engine::Screen::SetSize(1280, 720);
        EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, r.size);
        EXPECT_FLOAT_EQ(top->position().x, topBefore.x + r.shift);
        EXPECT_FLOAT_EQ(down->position().x, downBefore.x + r.shift);
        // The shift is along x alone, so the height must be unchanged.
        EXPECT_FLOAT_EQ(top->position().y, topBefore.y);
    }
}

TEST(MainTest, BloomSwitchesTheUICamerasEffect) {
    test::GameFixture game;
    auto *bloom = game.main()->uiCamera->GetComponent<BloomRenderer>();
    ASSERT_NE(bloom, nullptr);
    // Closing comes first so that the later check on OpenBloom cannot pass merely because the
    // effect was already enabled.
    game.main()->CloseBloom();
    EXPECT_FALSE(bloom->enabled());
    game.main()->OpenBloom();
    EXPECT_TRUE(bloom->enabled());
}

TEST(MainTest, AMissingBloomIsLoggedOnceAndChangesNothing) {
    test::GameFixture game;
    // A UI camera without the effect component.
    game.main()->uiCamera = engine::Camera::main();
    engine::LogCapture log;
    game.main()->CloseBloom();
    game.main()->OpenBloom();
    // Both calls find no component, yet one line is expected: the second must not repeat the
    // message.
    EXPECT_EQ(log.CountContaining("The UI camera has no bloom component"), 1) << log.Dump();
}

TEST(MainTest, AMissingUIRootOrMainCanvasIsAClearStartupError) {
    struct Row {
        const char *name;
        const char *uiRoot;
        const char *message;
        bool hasUIManager;
    };
    // The flag tells how far start-up got. Without the root there is no UI manager, but with a
    // root that lacks its canvas the manager already exists when the failure is reported.
    const Row rows[] = {
        {"no UI root", "", "Start-up failed: the scene has no \"UIMainRoot\"", false},
        {"a UI root without its canvas", R"(, {"name": "UIMainRoot"})",
         "Start-up failed: \"UIMainRoot\" has no child \"MainCanvas\"", true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        test::TempDir assets;
        // The children array is left open here. The row's text is either empty or starts with a
        // comma, so adding it and then "]}" gives valid JSON in both cases.
        assets.Write("Scene/Main.json", std::string(R"({"name": "MainScene", "children": [
            {"name": "Main", "components": [{"type": "Main"}]},
            {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "Camera"}]})") +
                                            r.uiRoot + "]}");
        engine::LogCapture log;
        test::GameFixture::Options options;
        options.assets = assets.path();
        test::GameFixture game(options);
        EXPECT_TRUE(Main::StartupFailed());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, r.message)) << log.Dump();
        EXPECT_EQ(Main::GetUIManager() != nullptr, r.hasUIManager);
        EXPECT_FALSE(game.main()->mainCanvasRectTransform);
    }
}

}  // namespace
