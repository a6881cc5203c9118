// The result screens and the award offer drawn over a real level-3 battle (the offer over the home
// map), from tally fixtures, in Simplified Chinese and in English. With QUILLON_SCREENSHOT_DIR set
// it writes win_zh.png, win_en.png, win_rating_en.png, lose_zh.png, lose_en.png and
// award_offer_zh.png there.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "app/BattleLauncher.h"
#include "app/SettingsKeys.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/NewTeachType.h"
#include "engine/render/PixelBuffer.h"
#include "ui/screens/meta/resultTestGame.h"

namespace {

struct Language {
    const char *device;
    const char *suffix;
};

// How far a pixel is from grey: the largest difference between two of its channels.
int Colourfulness(uint32_t p) {
    const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    return std::max({r, g, b}) - std::min({r, g, b});
}

// The most colourful pixel of a box (frame pixels, y up from the bottom).
int MostColourful(const engine::PixelBuffer &frame, int x0, int y0, int x1, int y1) {
    int most = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2)
            most = std::max(most, Colourfulness(frame.GetPixel(x, y)));
    return most;
}

class ResultScreensSceneTest : public ::testing::TestWithParam<Language> {
protected:
    ResultScreensSceneTest() : t(GetParam().device, {}, false) {}
    // A level-3 battle fighting behind the screens.
    void Battle() {
        ASSERT_TRUE(BattleLauncher::ChooseLevel(3, 0));
        ASSERT_TRUE(Main::GetNewTeachManager()->SetPass(NewTeachType::teach_3));
        Main::isFighting = false;
        t.Send(GlobalUIVariables::OpenLoadingView);
        for (int i = 0; i < 64 * 8 && !Main::isFighting; ++i)
            t.Step();
        ASSERT_TRUE(Main::isFighting);
        t.Seconds(2.0f);
    }
    std::string Name(const char *screen) { return std::string(screen) + "_" + GetParam().suffix + ".png"; }

    test::ResultGame t;
};

INSTANTIATE_TEST_SUITE_P(Languages, ResultScreensSceneTest,
                         ::testing::Values(Language{"ChineseSimplified", "zh"}, Language{"English", "en"}),
                         [](const auto &info) { return std::string(info.param.suffix); });

TEST_P(ResultScreensSceneTest, AVictoryWithBothDropIcons) {
    Battle();
    t.store().SetInt(SettingsKeys::haoping, 1);
    t.Gather({1250, 18, "Tex/UI/Character/xunzhang/pc", "Tex/UI/TalentView/icon/3/2", 3, 2});
    ASSERT_NE(t.Win(), nullptr);
    t.Seconds(0.6f);
    EXPECT_TRUE(t.ActiveAt("WinView/Panel/Inner/Xunzhang"));
    EXPECT_TRUE(t.ActiveAt("WinView/Panel/Inner/Tianfushi"));
    EXPECT_FALSE(t.ActiveAt("WinView/Haoping"));
    t.Screenshot(Name("win"));
    // The home map after OK, the battle gone.
    ASSERT_TRUE(t.Click("WinView/Panel/OkBtn"));
    t.Seconds(0.5f);
    EXPECT_FALSE(Main::isFighting);
}

TEST_P(ResultScreensSceneTest, ADefeatOverAGreyBattlefield) {
    Battle();
    t.Gather({340, 2, "", "", -1, 0});
    ASSERT_NE(t.Lose(), nullptr);
    t.Seconds(2.3f);
    const engine::PixelBuffer frame = t.Screenshot(Name("lose"));
    // The battlefield beside the panel is grey; the panel's gold and diamond icons are not.
    EXPECT_LE(MostColourful(frame, 20, 40, 300, 300), 10) << "the battlefield is grey under the shade";
    EXPECT_GE(MostColourful(frame, 440, 360, 520, 420), 60) << "the panel keeps its colours";
}

TEST(ResultScreensRatingSceneTest, TheRatingPromptOverAVictory) {
    test::ResultGame t("English", {}, false);
    t.Level(3);
    t.Gather({420, 5, "", "", -1, 0});
    ASSERT_NE(t.Win(), nullptr);
    t.Seconds(0.6f);
    EXPECT_TRUE(t.ActiveAt("WinView/Haoping"));
    t.Screenshot("win_rating_en.png");
}

TEST(AwardOfferSceneTest, TheOfferOverTheHomeMap) {
    test::ResultGame t("ChineseSimplified", {}, false);
    t.Send(GlobalUIVariables::OpenGameView, {std::any(false)});
    t.Seconds(0.6f);
    t.ScriptRandom({10, 3});
    t.Send(GlobalUIVariables::OpenAwardView, {std::any(0)});
    t.Seconds(0.6f);
    EXPECT_EQ(t.TextAt("AwardView/Panel/CoinCount"), "+40");
    t.Screenshot("award_offer_zh.png");
}

} // namespace
