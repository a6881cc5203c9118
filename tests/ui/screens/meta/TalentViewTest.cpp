// The talent screen on the fixed clock: each upgrade code and its reaction, what a level shows,
// the unlock flash, the task report, the way to the shop and back, and the diamond refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "battle/manager/TaskManager.h"
#include "battle/talent/BaseTalentNode.h"
#include "battle/talent/TalentManager.h"
#include "core/UIUtils.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "progress/BaseTaskItem.h"
#include "progress/CoinManager.h"
#include "progress/progressSettings.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"
#include "support/StoreFiles.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/meta/TalentItem.h"
#include "ui/screens/meta/TalentView.h"

namespace {

using G = GlobalUIVariables;

// Puts a talent's level, its stones and the diamonds into a known state, presses the upgrade
// button and checks the node, the balances and the screen. SetTalent prepares the node and the
// store, Open shows the view and clears the recorder, and later waits let flashes and closing run
// out. Most tests use the first talent, SelfCureTalent, because every opening selects it. The last
// test works without the screen fixture, since it has to start the game twice over one store.
constexpr const char *kItem = "TalentView/Board/Talents/SelfCureTalent";
constexpr const char *kInfo = "TalentView/Board/Info";
constexpr const char *kUpgrade = "TalentView/Board/Info/UpgradeBtn";
// The task finished by raising a talent (strengthen kind 1).
constexpr int kTalentTask = 8;

const std::vector<std::string_view> kNames = {G::ShowHintTip,   G::CloseTalentView, G::OpenShopView,
                                              G::CloseShopView, G::OpenTalentView,  G::OpenGameView};

// Gives null while there is no talent manager, so callers that prepare a state check the node
// first.
BaseTalentNode *Node(TalentType type) {
    TalentManager *talents = Main::GetTalentManager();
    return talents ? talents->GetNode(type) : nullptr;
}

// The level and the stones of that level, as a saved game has them.
void SetTalent(TalentType type, int level, int stones) {
    BaseTalentNode *node = Node(type);
    ASSERT_NE(node, nullptr);
    // Taken off at the old level and put back at the new one; changing the level first would
    // remove the talent with the wrong level.
    node->RemoveTalentInType();
    node->talentLevel = level;
    node->AddTalentInType();
    progress::Settings().SetInt(SettingsKeys::TalentLevel(node->name()), level);
    CoinManager &coins = CoinManager::GetInstance();
    // Stones exist for levels 1 to 3 only. Level 0 therefore uses those of level 1, and level 4
    // those of level 3.
    const int stoneLevel = std::max(1, std::min(level, 3));
    // SetTalentStone adds its last argument to the count, so the difference is passed: with 5 held
    // and 2 wanted, it gets -3.
    ASSERT_TRUE(coins.SetTalentStone(type, stoneLevel, stones - coins.GetTalentStone(type, stoneLevel)));
}

int Diamonds() {
    return CoinManager::GetInstance().GetCoin(CoinType::zuanshi);
}

std::string Text(int id) {
    return TranslateConfig::GetLValue(id);
}

class TalentViewTest : public ::testing::Test {
protected:
    TalentViewTest() : s("English"), rec(s.bus(), kNames) {}

    // Clears the record after the opening, so that tests count only what their own press sends.
    TalentView *Open() {
        s.Send(G::OpenTalentView);
        s.Step(2);
        rec.entries.clear();
        return View();
    }
    TalentView *View() { return s.Bound<TalentView>("TalentViewAction"); }
    TalentItem *Item() {
        engine::GameObject *obj = s.Find(kItem);
        return obj ? obj->GetComponent<TalentItem>() : nullptr;
    }
    // A missing task reads as Collect, a state no test expects, so the comparison fails and the
    // gap is noticed.
    TaskFinishType TalentTaskState() {
        const BaseTaskItem *task = Main::GetTaskManager()->Find(kTalentTask);
        return task ? task->taskFinishType : TaskFinishType::Collect;
    }
    // The state of the tip's icons 1 to 3 with this prefix, so one comparison covers the whole
    // group.
    std::vector<bool> Shown(const std::string &prefix) {
        std::vector<bool> out;
        for (int i = 1; i <= 3; ++i)
            out.push_back(s.ActiveAt("TalentView/Tip/" + prefix + std::to_string(i)));
        return out;
    }

    // Declared before rec because the recorder is built on this fixture's bus and must be gone
    // before it.
    test::ScreenFixture s;
    test::BusRecorder rec;
};

// The first talent's prices are 50, 100, 200 and 300 diamonds.
TEST_F(TalentViewTest, EachUpgradeCodeGetsItsReactionAndOnlyARaiseSpendsOrReportsTheTask) {
    // What a press leads to: a raise, one of the two tips, the hint for the highest level, or no
    // visible answer at all.
    enum class Reaction { raised, diamondTip, stoneTip, topHint, nothing };
    struct Row {
        const char *name;
        int level, stones, diamonds;
        std::vector<int> prices;
        Reaction reaction;
    };
    // Indexed by the level before the raise: learning from level 0 costs 50, and the step from 3
    // to 4 costs 300.
    const std::vector<int> kPrices = {50, 100, 200, 300};
    // Levels 1, 2 and 3 need 3, 4 and 5 stones, and level 0 needs none. The row with 3 stones and
    // 10 diamonds is short of both and fixes which tip wins.
    const Row rows[] = {
        {"level 0 learnt for its exact price", 0, 0, 50, kPrices, Reaction::raised},
        {"level 0 one diamond short", 0, 0, 49, kPrices, Reaction::diamondTip},
        {"level 1 with three stones", 1, 3, 100, kPrices, Reaction::raised},
        {"level 2 with four stones", 2, 4, 500, kPrices, Reaction::raised},
        {"level 2 with three stones and short of diamonds: stones come first", 2, 3, 10, kPrices, Reaction::stoneTip},
        {"level 3 with four of five stones", 3, 4, 500, kPrices, Reaction::stoneTip},
        {"level 3 raised to the top", 3, 5, 300, kPrices, Reaction::raised},
        {"level 4", 4, 0, 500, kPrices, Reaction::topHint},
        {"a level without a price", 1, 3, 500, {50}, Reaction::nothing},
    };
    CoinManager &coins = CoinManager::GetInstance();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetTalent(TalentType::SelfCureTalent, row.level, row.stones);
        ASSERT_TRUE(coins.SetCoin(CoinType::zuanshi, row.diamonds));
        ASSERT_NE(Open(), nullptr);
        TalentItem *item = Item();
        ASSERT_NE(item, nullptr);
        // The first opening makes the item available; the second one, after this change, brings
        // the view up with the row's prices.
        item->upgradeMonengList = row.prices;
        ASSERT_NE(Open(), nullptr);
        const BaseTalentNode *node = item->talentNode;
        ASSERT_NE(node, nullptr);

        ASSERT_TRUE(s.Click(kUpgrade));
        s.Step();
        const bool raised = row.reaction == Reaction::raised;
        EXPECT_EQ(node->talentLevel, row.level + (raised ? 1 : 0));
        // The price is taken at the old level: from level 3 with 300 diamonds, 300 - 300 leaves 0.
        EXPECT_EQ(Diamonds(), row.diamonds - (raised ? row.prices[static_cast<size_t>(row.level)] : 0));
        // The raised rows above level 0 hold exactly the stones needed, so all of them must be
        // gone. Learning from level 0 costs diamonds only.
        const int spent = raised && row.level > 0 ? row.stones : 0;
        // Asks for the stones of the level before the raise, because those are the ones that were
        // spent.
        EXPECT_EQ(coins.GetTalentStone(TalentType::SelfCureTalent, std::max(1, std::min(row.level, 3))),
                  row.stones - spent);

        const bool tip = row.reaction == Reaction::diamondTip || row.reaction == Reaction::stoneTip;
        EXPECT_EQ(s.ActiveAt("TalentView/Tip"), tip);
        if (row.reaction == Reaction::diamondTip) {
            EXPECT_EQ(s.TextAt("TalentView/Tip/TipName"), Text(TalentView::kDiamondsTitleId));
            EXPECT_EQ(s.TextAt("TalentView/Tip/TipContent"), Text(TalentView::kDiamondsContentId));
            EXPECT_EQ(s.TextAt("TalentView/Tip/ToShopBtn/Text"), Text(TalentView::kDiamondsShopLabelId));
            // Both tips share one panel, so the icons of the other kind must be off as well as the
            // right ones on.
            EXPECT_EQ(Shown("ZuanshiIcon"), std::vector<bool>(3, true));
            EXPECT_EQ(Shown("TianfushiIcon"), std::vector<bool>(3, false));
        }
        if (row.reaction == Reaction::stoneTip) {
            EXPECT_EQ(s.TextAt("TalentView/Tip/TipName"), Text(TalentView::kStonesTitleId));
            EXPECT_EQ(s.TextAt("TalentView/Tip/TipContent"), Text(TalentView::kStonesContentId));
            EXPECT_EQ(s.TextAt("TalentView/Tip/ToShopBtn/Text"), Text(TalentView::kStonesShopLabelId));
            EXPECT_EQ(Shown("ZuanshiIcon"), std::vector<bool>(3, false));
            EXPECT_EQ(Shown("TianfushiIcon"), std::vector<bool>(3, true));
            // The middle stone icon has to show the picture of the selected talent at its current
            // level.
            EXPECT_EQ(s.SpriteAt("TalentView/Tip/TianfushiIcon2"), item->currentSprite);
        }
        std::vector<std::string> hints;
        // Only hint messages with a text are gathered, so other recorded messages do not disturb
        // the comparison.
        for (const auto &entry : rec.entries)
            if (const std::string *text = entry.data.Arg<std::string>(0); entry.name == G::ShowHintTip && text)
                hints.push_back(*text);
        // Just the highest level gives a hint. The row without a price must give neither hint nor
        // tip, and nothing may be spent.
        EXPECT_EQ(hints, row.reaction == Reaction::topHint ? std::vector<std::string>{Text(TalentView::kAllAtTopTextId)}
                                                           : std::vector<std::string>{});
        item->upgradeMonengList = kPrices;
        s.Send(G::CloseTalentView);
        // Longer than the one-second unlock flash, so nothing from this row is still running when
        // the next one opens.
        s.Seconds(1.5f);
    }
}

// The talent task finishes once every talent is at the top; only a raise reports to it, so a press
// on a talent already at the top (code 3) with all the others there too must not finish it.
TEST_F(TalentViewTest, OnlyARaiseReportsTheStrengthenTask) {
    struct Row {
        const char *name;
        // The other talents are all at 4, so this level alone decides whether the press can be a
        // raise.
        int firstLevel;
        TaskFinishType after;
    };
    const Row rows[] = {{"every talent already at the top", 4, TaskFinishType::UnFinish},
                        {"the last talent raised to the top", 3, TaskFinishType::Finish}};
    ASSERT_TRUE(CoinManager::GetInstance().SetCoin(CoinType::zuanshi, 1000));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Starts at 1 because type 0 is SelfCureTalent, which gets its own level and the 5 stones
        // for the last step below.
        for (int t = 1; t < static_cast<int>(TalentType::Count); ++t)
            SetTalent(static_cast<TalentType>(t), 4, 0);
        SetTalent(TalentType::SelfCureTalent, row.firstLevel, 5);
        BaseTaskItem *task = Main::GetTaskManager()->Find(kTalentTask);
        ASSERT_NE(task, nullptr);
        // Set after the talents were prepared, so that a Finish seen below can come only from the
        // press.
        task->taskFinishType = TaskFinishType::UnFinish;
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(s.Click(kUpgrade));
        // Read without a frame in between: the report to the task must happen within the click
        // itself.
        EXPECT_EQ(TalentTaskState(), row.after);
        s.Send(G::CloseTalentView);
        s.Seconds(1.5f);
    }
}

TEST_F(TalentViewTest, WithNoTalentSelectedTheUpgradeOnlyHints) {
    TalentView *view = Open();
    ASSERT_NE(view, nullptr);
    // Every opening selects the first talent, so the empty selection has to be made by hand after
    // Open.
    view->currentItem = {};
    ASSERT_TRUE(s.Click(kUpgrade));
    ASSERT_EQ(rec.Names(), std::vector<std::string>{std::string(G::ShowHintTip)});
    const std::string *text = rec.entries[0].data.Arg<std::string>(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, Text(TalentView::kNoneChosenTextId));
    EXPECT_FALSE(s.ActiveAt("TalentView/Tip"));
}

TEST_F(TalentViewTest, EachLevelShowsItsPictureLockPriceAndStones) {
    struct Row {
        int level;
        const char *picture;
        bool lock;
        int upgradeText;
        std::string diamonds, stones;
        bool stoneRow;
        float slider;
    };
    // Two stones of the level held (of level 1 at level 0), 120 diamonds.
    const Row rows[] = {
        {0, "Star1", true, TalentView::kLearnTextId, "50/120", "2/3", true, 2.0f / 3.0f},
        {1, "Star1", false, TalentView::kUpgradeTextId, "100/120", "2/3", true, 2.0f / 3.0f},
        {2, "Star2", false, TalentView::kUpgradeTextId, "200/120", "2/4", true, 0.5f},
        {3, "Star3", false, TalentView::kUpgradeTextId, "300/120", "2/5", true, 0.4f},
        {4, "Star4", false, TalentView::kUpgradeTextId, Text(TalentView::kMaxLevelTextId), "", false, 0.0f},
    };
    ASSERT_TRUE(CoinManager::GetInstance().SetCoin(CoinType::zuanshi, 120));
    for (const Row &row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        SetTalent(TalentType::SelfCureTalent, row.level, 2);
        ASSERT_NE(Open(), nullptr);
        // All four pictures are checked, so one left on from the previous level is found too.
        for (const char *picture : {"Star1", "Star2", "Star3", "Star4"})
            EXPECT_EQ(s.ActiveAt(std::string(kItem) + "/" + picture), std::string(picture) == row.picture) << picture;
        EXPECT_EQ(s.ActiveAt(std::string(kItem) + "/Lock"), row.lock);
        EXPECT_EQ(s.TextAt(std::string(kInfo) + "/UpgradeBtn/Text"), Text(row.upgradeText));
        EXPECT_EQ(s.TextAt(std::string(kInfo) + "/Zuanshi/Text"), row.diamonds);
        EXPECT_EQ(s.ActiveAt(std::string(kInfo) + "/Tianfushi"), row.stoneRow);
        // At level 4 the row is hidden, so its text and slider have no expected value.
        if (row.stoneRow) {
            EXPECT_EQ(s.TextAt(std::string(kInfo) + "/Tianfushi/Text"), row.stones);
            ASSERT_TRUE(s.SliderAt(std::string(kInfo) + "/Tianfushi/Slider").has_value());
            EXPECT_NEAR(*s.SliderAt(std::string(kInfo) + "/Tianfushi/Slider"), row.slider, 1e-5f);
            // The stone in the info panel must look like the picture that the talent's button
            // shows at this level.
            EXPECT_EQ(s.SpriteAt(std::string(kInfo) + "/Tianfushi/TianfuImage"),
                      s.SpriteAt(std::string(kItem) + "/" + row.picture));
        }
        EXPECT_EQ(s.TextAt(std::string(kInfo) + "/NameText"), Text(20100));
    }
}

TEST_F(TalentViewTest, LearningShowsTheUnlockFlashForOneSecondAndAClosedViewKeepsNoFlash) {
    ASSERT_TRUE(CoinManager::GetInstance().SetCoin(CoinType::zuanshi, 500));
    const std::string flash = std::string(kItem) + "/UnLock";
    // The first pass lets the flash end by itself; the second closes the view in the middle of it.
    for (bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "closed within the second" : "left open");
        SetTalent(TalentType::SelfCureTalent, 0, 0);
        ASSERT_NE(Open(), nullptr);
        EXPECT_FALSE(s.ActiveAt(flash));
        ASSERT_TRUE(s.Click(kUpgrade));
        s.Step();
        EXPECT_TRUE(s.ActiveAt(flash));
        EXPECT_FALSE(s.ActiveAt(std::string(kItem) + "/Lock"));
        if (closeEarly) {
            // Half a second before closing and 1.5 s after it are more than the flash lasts, so a
            // flash seen after reopening would be one that was never switched off.
            s.Seconds(0.5f);
            s.Send(G::CloseTalentView);
            s.Seconds(1.5f);
            ASSERT_NE(Open(), nullptr);
            EXPECT_FALSE(s.ActiveAt(flash));
        } else {
            // Together with the step above this is just under one second, and the next 0.2 s take
            // it just over.
            s.Seconds(0.9f);
            EXPECT_TRUE(s.ActiveAt(flash));
            s.Seconds(0.2f);
            EXPECT_FALSE(s.ActiveAt(flash));
        }
        s.Send(G::CloseTalentView);
        s.Seconds(1.5f);
    }
}

TEST_F(TalentViewTest, TheRaiseFlashesCopiesAndEveryOtherPictureKeepsItsLook) {
    ASSERT_TRUE(CoinManager::GetInstance().SetCoin(CoinType::zuanshi, 500));
    SetTalent(TalentType::SelfCureTalent, 0, 0);
    // At level 0 too, so its button shows the same kind of picture as the talent being raised and
    // would light up with it if they shared a material.
    SetTalent(TalentType::SneerTalent, 0, 0);
    TalentView *view = Open();
    ASSERT_NE(view, nullptr);
    TalentItem *item = Item();
    ASSERT_NE(item, nullptr);
    engine::GameObject *other = s.Find("TalentView/Board/Talents/SneerTalent/Star1");
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(s.Click(kUpgrade));
    // In the middle of the flash, when the brightness is well above its normal value of 1.
    s.Seconds(0.4f);
    ASSERT_NE(item->currentImage.Get(), nullptr);
    ASSERT_NE(view->_upgradeImage.Get(), nullptr);
    // The 1.0f is the value returned when the material has no _Bright of its own, so an untouched
    // picture reads as 1.
    EXPECT_GT(item->currentImage->material().GetFloat("_Bright", 1.0f), 1.5f);
    EXPECT_GT(view->_upgradeImage->material().GetFloat("_Bright", 1.0f), 1.5f);
    EXPECT_EQ(other->GetComponent<engine::Image>()->material().GetFloat("_Bright", 1.0f), 1.0f);
    s.Seconds(1.5f);
    // 1.9 s after the press the effect must have ended by itself and left both pictures at their
    // normal brightness.
    EXPECT_FALSE(UIUtils::GetInstance().current().IsRunning());
    EXPECT_EQ(item->currentImage->material().GetFloat("_Bright", 1.0f), 1.0f);
    EXPECT_EQ(view->_upgradeImage->material().GetFloat("_Bright", 1.0f), 1.0f);
}

TEST_F(TalentViewTest, TheTipLeadsToTheShopAndTheShopBackHere) {
    // With no diamonds the learning price of 50 cannot be met, so the press opens the diamond tip.
    ASSERT_TRUE(CoinManager::GetInstance().SetCoin(CoinType::zuanshi, 0));
    SetTalent(TalentType::SelfCureTalent, 0, 0);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(s.Click(kUpgrade));
    ASSERT_TRUE(s.ActiveAt("TalentView/Tip"));
    ASSERT_TRUE(s.Click("TalentView/Tip/ToShopBtn"));
    s.Seconds(0.5f);
    // The talent view closes before the shop opens, and the record holds just these two messages
    // in this order.
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{std::string(G::CloseTalentView), std::string(G::OpenShopView)}));
    const int *source = rec.entries[1].data.Arg<int>(0);
    ASSERT_NE(source, nullptr);
    // The shop gets this number as its source and needs it to come back to the talents and not to
    // the home screen.
    EXPECT_EQ(*source, TalentView::kShopSource);
    EXPECT_FALSE(s.ActiveAt("TalentView"));
    rec.entries.clear();
    ASSERT_TRUE(s.Click("ShopView/Board/OkBtn"));
    s.Seconds(0.5f);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{std::string(G::CloseShopView), std::string(G::OpenTalentView)}));
    EXPECT_TRUE(s.ActiveAt("TalentView"));
    // The tip was open when the player left for the shop, and it must not be there on the return.
    EXPECT_FALSE(s.ActiveAt("TalentView/Tip"));
}

TEST_F(TalentViewTest, TheDiamondRefreshRewritesOnlyTheDiamondTextAndOnlyOnceTheViewExists) {
    // Sent before the view was ever opened: the message must neither fail nor create the view.
    s.Send(G::RefreshTalentZuanshi);
    s.Step();
    EXPECT_EQ(View(), nullptr);
    ASSERT_TRUE(CoinManager::GetInstance().SetCoin(CoinType::zuanshi, 10));
    SetTalent(TalentType::SelfCureTalent, 0, 0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(s.TextAt(std::string(kInfo) + "/Zuanshi/Text"), "50/10");
    // Kept to compare with later. The stones change below as well, and the refresh must leave
    // their text as it is.
    const std::optional<std::string> stones = s.TextAt(std::string(kInfo) + "/Tianfushi/Text");
    ASSERT_TRUE(CoinManager::GetInstance().SetCoin(CoinType::zuanshi, 70));
    ASSERT_TRUE(CoinManager::GetInstance().SetTalentStone(TalentType::SelfCureTalent, 1, 2));
    s.Send(G::RefreshTalentZuanshi);
    s.Step();
    // Only the held part follows the balance, from "50/10" to "50/70"; the price in front stays.
    EXPECT_EQ(s.TextAt(std::string(kInfo) + "/Zuanshi/Text"), "50/70");
    EXPECT_EQ(s.TextAt(std::string(kInfo) + "/Tianfushi/Text"), stones);
}

TEST_F(TalentViewTest, EveryOpeningSelectsTheFirstTalentAndOnlyItIsEnlarged) {
    ASSERT_NE(Open(), nullptr);
    const std::string second = "TalentView/Board/Talents/SneerTalent";
    // The second talent is not selected now, so this is the normal size that both are compared
    // with.
    const float base = s.ScaleAt(second)->x;
    ASSERT_TRUE(s.Click(second));
    // The second press lands on a talent already selected. Enlarging it again would give 1.25 x
    // 1.25 = 1.5625 times the normal size.
    ASSERT_TRUE(s.Click(second));
    EXPECT_FLOAT_EQ(s.ScaleAt(second)->x, base * 1.25f);
    EXPECT_FLOAT_EQ(s.ScaleAt(kItem)->x, base);
    EXPECT_EQ(s.TextAt(std::string(kInfo) + "/NameText"), Text(20101));
    s.Send(G::CloseTalentView);
    s.Seconds(1.5f);
    ASSERT_NE(Open(), nullptr);
    // The choice from the last opening is forgotten: the first talent is large again and the
    // second is back to normal.
    EXPECT_FLOAT_EQ(s.ScaleAt(kItem)->x, base * 1.25f);
    EXPECT_FLOAT_EQ(s.ScaleAt(second)->x, base);
}

// Mended in the node: a raise is paid in full or not at all, and the screen never spends itself.
TEST(TalentUpgradeStoreTest, OneDiamondShortSpendsNothingAndTheLevelStaysAfterAReopen) {
    // Outlives both games below, which share the store in this folder.
    test::TempDir dir;
    test::GameFixture::Options options = test::ScreenFixture::InLanguage("English");
    options.dataDirectory = dir.path();
    {
        // The block ends the first game before the second starts, so the second can know only what
        // was stored.
        test::GameFixture game(options);
        // Level 1 with its three stones costs 100 diamonds, so 99 is the only thing missing.
        SetTalent(TalentType::SelfCureTalent, 1, 3);
        ASSERT_TRUE(CoinManager::GetInstance().SetCoin(CoinType::zuanshi, 99));
        Main::GetNotificationManager()->SendNotification(G::OpenTalentView);
        game.Frame(2);
        auto *view = Main::GetUIManager()->GetPersistentView("TalentView")->GetComponent<TalentView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->upgradeBtn.Get(), nullptr);
        // This fixture is used without click helpers, so the button's action is called directly
        // with the button as its argument.
        view->upgradeBtn->onClickAction(view->upgradeBtn.Get());
        EXPECT_TRUE(view->tipTransform->gameObject()->activeSelf());
    }
    test::GameFixture again(options);
    // All three values are read in the second game: a level raised or stones spent without the
    // full payment would show here.
    EXPECT_EQ(Node(TalentType::SelfCureTalent)->talentLevel, 1);
    EXPECT_EQ(Diamonds(), 99);
    EXPECT_EQ(CoinManager::GetInstance().GetTalentStone(TalentType::SelfCureTalent, 1), 3);
}

} // namespace
