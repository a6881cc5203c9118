// The shop, the settings and the language choice drawn in Simplified Chinese and in English
// (written to docs/screenshots/ when QUILLON_SCREENSHOT_DIR is set): the four kinds of cards with
// an open medal chest, the settings' reward overlay, the mark on the current language.
#include <gtest/gtest.h>

#include <string>

#include "app/GlobalUIVariables.h"
#include "progress/CoinManager.h"
#include "support/ScreenFixture.h"
#include "ui/screens/kit/UrlOpener.h"

namespace {

using G = GlobalUIVariables;

// Draws three screens once per language for the screenshot folder and checks that each is in the
// intended state first. Every test loops over kLanguages: the device string picks the language of
// a fresh ScreenFixture, and the suffix labels failures and ends the picture's file name. A bus
// message opens the screen, a click brings it to the wanted state, and a wait lets the animation
// get there. The ASSERT before each Screenshot stops the test, so no picture is taken of a wrong
// state.
struct Language {
    const char *device;
    const char *suffix;
};
const Language kLanguages[] = {{"ChineseSimplified", "zh"}, {"English", "en"}};

TEST(ShopScreensSceneTest, TheShopWithAnOpenMedalChest) {
    for (const Language &language : kLanguages) {
        SCOPED_TRACE(language.suffix);
        test::ScreenFixture s(language.device);
        // Both balances are set before the shop opens, and 300 diamonds cover the chest's price of
        // 60 with some left to show.
        ASSERT_TRUE(CoinManager::GetInstance().SetCoin(CoinType::zuanshi, 300));
        ASSERT_TRUE(CoinManager::GetInstance().AddStar(30));
        s.Send(G::OpenShopView, {0});
        s.Step(2);
        ASSERT_TRUE(s.Click("ShopView/Scroll/Card1/Btn"));
        // The icons come 0.5 s apart from 0.7 s on, so the fifth is up at 2.7 s and 3.3 s is past
        // the whole reveal.
        s.Seconds(3.3f);
        ASSERT_TRUE(s.ActiveAt("ShopView/Baoxiang/Icon5"));
        EXPECT_EQ(s.Screenshot(std::string("shop_") + language.suffix + ".png").width(), 1280);
    }
}

TEST(ShopScreensSceneTest, TheSettingsWithTheRewardOverlay) {
    for (const Language &language : kLanguages) {
        SCOPED_TRACE(language.suffix);
        test::ScreenFixture s(language.device);
        // This opener answers true to every address and opens nothing, so the press below cannot
        // start a browser.
        UrlOpener::Install([](std::string_view) { return true; });
        s.Send(G::OpenSettingView);
        s.Step(2);
        ASSERT_TRUE(s.Click("SettingView/Board/YunBtn"));
        s.Seconds(0.6f);
        ASSERT_TRUE(s.ActiveAt("SettingView/Baoxiang"));
        EXPECT_EQ(s.Screenshot(std::string("settings_") + language.suffix + ".png").width(), 1280);
        // Install is a static call and not tied to the fixture, so the stub is replaced here
        // before the next pass.
        UrlOpener::Install({});
    }
}

TEST(ShopScreensSceneTest, TheLanguageChoiceWithTheCurrentLanguageMarked) {
    for (const Language &language : kLanguages) {
        SCOPED_TRACE(language.suffix);
        test::ScreenFixture s(language.device);
        s.Send(G::OpenSettingView);
        s.Step(2);
        ASSERT_TRUE(s.Click("SettingView/Board/LanguageBtn"));
        s.Seconds(0.5f);
        // For "zh" the path is LanguageView/Board/ChineseBtn/Mark. The suffix is wrapped in
        // std::string so that == compares the text and not two pointers.
        ASSERT_TRUE(s.ActiveAt(std::string("LanguageView/Board/") +
                               (std::string(language.suffix) == "zh" ? "ChineseBtn" : "EnglishBtn") + "/Mark"));
        EXPECT_EQ(s.Screenshot(std::string("language_") + language.suffix + ".png").width(), 1280);
    }
}

} // namespace
