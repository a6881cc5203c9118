// The award offer, the fixed offer and the reward effect on the booted game, with scripted
// random draws and a scripted rewarded-video service.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "data/TranslateConfig.h"
#include "progress/CoinManager.h"
#include "support/ScreenFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/meta/AwardView.h"

namespace {

// The recorder's filter: the order checks on names.Names() cover these messages alone. The
// messages that open the two offers are not in the list, so a test's own send of an offer adds no
// entry, while a test that sends OpenZuanshiEffectView itself does record it.
const std::vector<std::string_view> kPopupNames = {
    GlobalUIVariables::RefreshGameViewZuanshi, GlobalUIVariables::RefreshTalentZuanshi,
    GlobalUIVariables::ResetSettingZuanshi,    GlobalUIVariables::TaskShowRecieveValue,
    GlobalUIVariables::ResetShopValue,         GlobalUIVariables::OpenZuanshiEffectView,
    GlobalUIVariables::CloseZuanshiEffectView, GlobalUIVariables::CloseNewAwardView};

class RewardPopupsTest : public ::testing::Test {
protected:
    // Each entry in the scripted ads is one completed video. The longest test here watches six,
    // one per row, so the default of 8 leaves two spare.
    explicit RewardPopupsTest(int videos = 8) : t(WithVideos(videos)), names(t.bus(), kPopupNames) {}
    // Static because it runs in the constructor's initializer list, before t exists.
    static test::ScreenFixture::Options WithVideos(int videos) {
        test::ScreenFixture::Options options;
        options.language = "English";
        options.ads = std::vector<AdOutcome>(static_cast<size_t>(videos), AdOutcome::Completed);
        return options;
    }
    static int Diamonds() { return CoinManager::GetInstance().GetCoin(CoinType::zuanshi); }
    static int Gold() { return CoinManager::GetInstance().GetCoin(CoinType::jinbi); }
    bool Shown(const char *view) { return Main::GetUIManager()->IsPersistentViewShow(view); }
    // Steps until the diamonds change (at most 6 s); true when they did.
    bool StepUntilPaid(int before) {
        // 64 steps make one second, so the bound is 384 steps. The loop ends in the very step that
        // changes the balance, which lets callers check what was sent and shown at that moment,
        // before the effect has run on. The value passed in has to be read before the payment can
        // happen.
        for (int i = 0; i < 6 * 64 && Diamonds() == before; ++i)
            t.Step();
        return Diamonds() != before;
    }
    void Offer(int page, int r, int d) {
        // The draws are used in this order: r picks the tier, d picks the decoration. They must be
        // scripted before the message is sent, since opening the offer consumes them.
        t.ScriptRandom({r, d});
        t.Send(GlobalUIVariables::OpenAwardView, {std::any(page)});
        t.Step();
    }

    // Declared before names, which is built from t.bus(); the reverse order of destruction also
    // takes the recorder down while the bus still exists.
    test::ScreenFixture t;
    test::BusRecorder names;
};

TEST_F(RewardPopupsTest, TheOfferDrawsItsTierAndShowsOneDecoration) {
    struct Row {
        int r;
        const char *text;
        const char *art;
    };
    // The values sit on both sides of each tier limit: 19 still gives +40, 20 and 59 are the ends
    // of +30, and 60 is the first +25. The offer is not closed between rows, so going from 19 to
    // 20 also proves that Tier40 is switched off again. No row expects TierChest.
    const Row rows[] = {{19, "+40", "Tier40"}, {20, "+30", "Tier30"}, {59, "+30", "Tier30"}, {60, "+25", "Tier25"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.r);
        Offer(0, row.r, row.r % 10);
        EXPECT_EQ(t.TextAt("AwardView/Panel/CoinCount"), row.text);
        for (const char *tier : {"Tier40", "Tier30", "Tier25", "TierChest"})
            EXPECT_EQ(t.ActiveAt(std::string("AwardView/Panel/Tiers/") + tier), std::string(tier) == row.art) << tier;
        // The decoration comes from the second draw, here the last digit of r: 19 and 59 give
        // Deco9, 20 and 60 give Deco0, and the other nine must be hidden.
        for (int d = 0; d < 10; ++d)
            EXPECT_EQ(t.ActiveAt("AwardView/Panel/Decorations/Deco" + std::to_string(d)), d == row.r % 10);
        EXPECT_EQ(t.TextAt("AwardView/Panel/Title"), TranslateConfig::GetLValue(8002));
        EXPECT_EQ(t.TextAt("AwardView/Panel/WatchBtn/Text"), TranslateConfig::GetLValue(8003));
    }
}

TEST_F(RewardPopupsTest, ACompletedVideoPaysTellsTheOfferingScreenAndShowsTheEffect) {
    struct Row {
        int page;
        std::string_view refresh; // empty: none
    };
    const Row rows[] = {{0, GlobalUIVariables::RefreshGameViewZuanshi}, {1, GlobalUIVariables::RefreshTalentZuanshi},
                        {2, GlobalUIVariables::ResetSettingZuanshi},    {3, GlobalUIVariables::TaskShowRecieveValue},
                        {4, GlobalUIVariables::ResetShopValue},         {5, {}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.page);
        // Lets the previous row's effect close itself first. Otherwise its CloseZuanshiEffectView
        // would arrive after the clear below and spoil this row's list.
        t.Seconds(3.0f);
        names.entries.clear();
        // A draw of 10 falls in the +40 tier, which is the amount checked below.
        Offer(row.page, 10, 0);
        const int before = Diamonds();
        // Odd pages (1, 3, 5) offer the video through the big button, even pages through the
        // normal one.
        const std::string button = row.page % 2 ? "AwardView/Panel/WatchBigBtn" : "AwardView/Panel/WatchBtn";
        ASSERT_TRUE(t.Click(button));
        ASSERT_TRUE(StepUntilPaid(before));
        EXPECT_EQ(Diamonds(), before + 40);
        EXPECT_FALSE(Shown("AwardView"));
        // The refresh for the offering screen must come before the effect. Page 5 has no refresh,
        // so its list holds the effect message alone.
        std::vector<std::string> want;
        if (!row.refresh.empty())
            want.emplace_back(row.refresh);
        want.emplace_back(GlobalUIVariables::OpenZuanshiEffectView);
        EXPECT_EQ(names.Names(), want);
        const test::BusRecorder::Entry *effect = names.First(GlobalUIVariables::OpenZuanshiEffectView);
        ASSERT_NE(effect, nullptr);
        // Value 0 of this message is the gold flag and value 1 the amount, the same layout the
        // effect test sends.
        ASSERT_NE(effect->data.Read<int>(1), nullptr);
        EXPECT_EQ(*effect->data.Read<int>(1), 40);
    }
}

// Kept: the amount is one for the class; a video pays what the latest offer drew.
TEST_F(RewardPopupsTest, AVideoPaysTheAmountHeldWhenItCompletes) {
    Offer(0, 10, 0);
    const int before = Diamonds();
    ASSERT_TRUE(t.Click("AwardView/Panel/WatchBtn"));
    // Opened while the first video is still running: the draw of 90 replaces the +40 from the draw
    // of 10 with +25. An amount fixed at the click would pay 40 and fail below.
    Offer(0, 90, 0);
    ASSERT_TRUE(StepUntilPaid(before));
    EXPECT_EQ(Diamonds(), before + 25);
}

TEST_F(RewardPopupsTest, ClosingTheOfferPaysNothingAndShowsNoEffect) {
    Offer(0, 10, 0);
    const int before = Diamonds();
    ASSERT_TRUE(t.Click("AwardView/Panel/OkBtn"));
    // Long enough for a late payment or effect to show up; not even a refresh message may be
    // recorded.
    t.Seconds(3.0f);
    EXPECT_FALSE(Shown("AwardView"));
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(names.entries.empty());
}

TEST_F(RewardPopupsTest, TheEffectShowsItsAmountAndClosesItselfAt2Point2SecondsPayingNothing) {
    struct Row {
        const char *name;
        bool gold;
        int value;
        const char *shown, *hidden;
    };
    const Row rows[] = {{"diamonds", false, 40, "Zuanshi", "Jinbi"}, {"gold", true, 100, "Jinbi", "Zuanshi"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        names.entries.clear();
        const int diamonds = Diamonds(), gold = Gold();
        t.Send(GlobalUIVariables::OpenZuanshiEffectView, {std::any(row.gold), std::any(row.value)});
        t.Step();
        const std::string view = "ZuanshiEffectView/";
        EXPECT_TRUE(t.ActiveAt(view + "JiangliBG"));
        EXPECT_EQ(t.TextAt(view + row.shown + "Text"), "+ " + std::to_string(row.value));
        EXPECT_TRUE(t.ActiveAt(view + row.shown + "Text"));
        EXPECT_TRUE(t.ActiveAt(view + row.shown + "1"));
        EXPECT_FALSE(t.ActiveAt(view + row.hidden + "Text"));
        // With the single step above this is about 2.12 s after opening, still short of 2.2 s; the
        // next 0.15 s brings it to about 2.27 s, just past it.
        t.Seconds(2.1f);
        EXPECT_TRUE(t.ActiveAt(view + "JiangliBG"));
        t.Seconds(0.15f);
        EXPECT_FALSE(t.ActiveAt(view + "JiangliBG"));
        EXPECT_FALSE(t.ActiveAt(view + row.shown + "Text"));
        // Counted instead of comparing the whole list, because the test's own open message is
        // recorded too.
        EXPECT_EQ(names.Count(GlobalUIVariables::CloseZuanshiEffectView), 1);
        EXPECT_FALSE(Shown("ZuanshiEffectView"));
        EXPECT_EQ(Diamonds(), diamonds);
        EXPECT_EQ(Gold(), gold);
        t.Seconds(0.6f);
    }
}

TEST_F(RewardPopupsTest, TheFixedOfferPaysBothAndShowsOnlyTheDiamondEffect) {
    // One draw is enough: the amounts are fixed, so it picks just the decoration, Deco4.
    t.ScriptRandom({4});
    t.Send(GlobalUIVariables::OpenNewAwardView);
    t.Step();
    EXPECT_EQ(t.TextAt("NewAwardView/Panel/Diamond/Text"), "+100");
    EXPECT_EQ(t.TextAt("NewAwardView/Panel/Gold/Text"), "+100");
    EXPECT_EQ(t.TextAt("NewAwardView/Panel/Title"), TranslateConfig::GetLValue(8000));
    EXPECT_EQ(t.TextAt("NewAwardView/Panel/WatchBtn/Text"), TranslateConfig::GetLValue(8001));
    EXPECT_TRUE(t.ActiveAt("NewAwardView/Panel/Decorations/Deco4"));
    EXPECT_FALSE(t.ActiveAt("NewAwardView/Panel/Decorations/Deco3"));
    // StepUntilPaid watches the diamonds alone, so the gold check below also proves that both are
    // paid in the same step.
    const int diamonds = Diamonds(), gold = Gold();
    ASSERT_TRUE(t.Click("NewAwardView/Panel/WatchBtn"));
    ASSERT_TRUE(StepUntilPaid(diamonds));
    EXPECT_EQ(Diamonds(), diamonds + 100);
    // Kept: the gold is paid though no effect shows it.
    EXPECT_EQ(Gold(), gold + 100);
    // The exact order matters: the offer closes, then the game view refreshes, then the effect
    // opens.
    EXPECT_EQ(names.Names(), (std::vector<std::string>{std::string(GlobalUIVariables::CloseNewAwardView),
                                                       std::string(GlobalUIVariables::RefreshGameViewZuanshi),
                                                       std::string(GlobalUIVariables::OpenZuanshiEffectView)}));
    EXPECT_FALSE(Shown("NewAwardView"));
    // The effect has only been requested in the paying step; one more step is taken before its
    // contents are checked.
    t.Step();
    EXPECT_TRUE(t.ActiveAt("ZuanshiEffectView/ZuanshiText"));
    EXPECT_FALSE(t.ActiveAt("ZuanshiEffectView/JinbiText"));
}

} // namespace
