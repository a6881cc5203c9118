// The shop on the fixed clock: every kind of purchase against its balance, the chest and currency
// overlays, the way back, and the cards filling themselves from the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/talent/TalentType.h"
#include "data/CharacterInfoConfig.h"
#include "data/ShopArticleConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/XunzhangType.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"
#include "support/StoreFiles.h"
#include "support/TestEngine.h"
#include "ui/screens/meta/ShopArticleItem.h"
#include "ui/screens/meta/ShopView.h"

namespace {

using G = GlobalUIVariables;

// Drives the shop by clicks and bus messages and checks three things after each purchase: the
// balances in CoinManager, the messages sent and what the overlay shows. kNames is the list of
// messages the recorder listens for, and tests clear its entries just before the action they
// measure. Most tests go through ShopViewTest, which boots a game and opens the shop; the
// failed-save test calls ShopArticleItem::Buy directly. CoinManager and ShopArticleConfig::dataMap
// are shared by the process, so a test that changes the table puts it back at its end.
const std::vector<std::string_view> kNames = {G::ShowHintTip,       G::OpenXunzhangBaoxiang, G::OpenTianfuBaoxiang,
                                              G::OpenJinbiBaoxiang, G::OpenZuanshiBaoxiang,  G::ResetShopValue,
                                              G::CloseShopView,     G::OpenGameView,         G::OpenCharView,
                                              G::CloseCharTips,     G::OpenTalentView};

// The card of an article slot: the template holds one card per row, in table order.
std::string Card(int slot) {
    // Slots are the keys of the article table, so Card(3) is ShopView/Scroll/Card3 and shows row
    // 3.
    return "ShopView/Scroll/Card" + std::to_string(slot);
}

// Copies the views into owned strings, because a vector of string_view cannot be compared with the
// vector of strings that the recorder returns.
std::vector<std::string> Strings(const std::vector<std::string_view> &names) {
    return {names.begin(), names.end()};
}

// Adds up the medals of all characters, so a chest can be checked by its total whichever
// characters it credits.
int Medals() {
    int n = 0;
    for (XunzhangType kind : kXunzhangTypes)
        n += CoinManager::GetInstance().GetXunzhang(kind);
    return n;
}

// Adds up the stones of levels 1 to 3 over all talents. A negative count is taken as 0, so it
// cannot hide stones gained elsewhere.
int Stones() {
    int n = 0;
    for (int t = 0; t < static_cast<int>(TalentType::Count); ++t)
        for (int level = 1; level <= 3; ++level)
            n += std::max(0, CoinManager::GetInstance().GetTalentStone(static_cast<TalentType>(t), level));
    return n;
}

// Diamonds are set outright, while stars are first spent down to 0 and then added: with 45 held
// and 30 wanted, 45 are used and 30 added. The function returns void because the fatal gtest
// checks need that, and a failed check leaves only this function, not the calling test.
void SetBalances(int diamonds, int stars) {
    CoinManager &coins = CoinManager::GetInstance();
    ASSERT_TRUE(coins.SetCoin(CoinType::zuanshi, diamonds));
    ASSERT_TRUE(coins.UseStar(coins.GetTotalStars()));
    ASSERT_TRUE(coins.AddStar(stars));
}

// Holds an English game and a recorder on its bus. Tests call Open first, then click and read the
// results.
class ShopViewTest : public ::testing::Test {
protected:
    ShopViewTest() : s("English"), rec(s.bus(), kNames) {}
    // Sends the opening message with the source screen, runs two frames and then empties the
    // record, so that a test sees only the messages that follow.
    void Open(int source = ShopView::kFromHome) {
        s.Send(G::OpenShopView, {source});
        s.Step(2);
        rec.entries.clear();
    }
    ShopView *Shop() { return s.Bound<ShopView>("ShopViewAction"); }
    bool Shown(const std::string &path) { return s.ActiveAt(path); }

    // Must stay above rec: members are built in this order, and rec needs the bus of a finished
    // fixture. They are destroyed in reverse, so the recorder goes before the bus.
    test::ScreenFixture s;
    test::BusRecorder rec;
};

namespace {

// Why a chest has nothing to give although the balance covers its price. Each of the two cases
// expects its own hint, 1019 for the characters and 1020 for the stones.
enum class Nothing { no, charactersAtTop, stonesFull };
// One purchase: the balances before it, and what must have changed one frame after the click. The
// deltas, medals and stones are differences from the state before, and names lists the expected
// messages in order.
struct Row {
    const char *name;
    int slot;
    int diamonds, stars;
    Nothing nothing;
    // A hint of 0 means that no hint is expected; any other value is the id of the translated
    // text.
    int diamondDelta, goldDelta, starDelta, medals, stones, hint;
    std::vector<std::string_view> names;
};
// Slot 1: medal chest for 60 diamonds; 2: stone chest for 80; 3: 1000 gold for 20; 7: 100 + 1 x 20
// diamonds for 30 stars.
const std::vector<std::string_view> kMedal = {G::OpenXunzhangBaoxiang, G::ResetShopValue};
// The lists are compared with their order. The refresh comes before the overlay for stones, gold
// and diamonds, but after it for medals.
const std::vector<std::string_view> kStone = {G::ResetShopValue, G::OpenTianfuBaoxiang};
const std::vector<std::string_view> kGold = {G::ResetShopValue, G::OpenJinbiBaoxiang};
const std::vector<std::string_view> kGems = {G::ResetShopValue, G::OpenZuanshiBaoxiang};
// A refusal sends the hint alone, without a refresh, since no balance has changed.
const std::vector<std::string_view> kHint = {G::ShowHintTip};
// Each kind is tried one short of its price, at the price and above it, which pins the comparison
// to "at least". In slot 7, 29 stars buy nothing, while 30 buy 100 + 20 = 120 diamonds.
const Row kRows[] = {
    {"medal chest, one diamond short", 1, 59, 0, Nothing::no, 0, 0, 0, 0, 0, 1010, kHint},
    {"medal chest, the price exactly", 1, 60, 0, Nothing::no, -60, 0, 0, 5, 0, 0, kMedal},
    {"medal chest, more than the price", 1, 100, 0, Nothing::no, -60, 0, 0, 5, 0, 0, kMedal},
    {"stone chest, one diamond short", 2, 79, 0, Nothing::no, 0, 0, 0, 0, 0, 1010, kHint},
    {"stone chest, the price exactly", 2, 80, 0, Nothing::no, -80, 0, 0, 0, 5, 0, kStone},
    {"stone chest, more than the price", 2, 200, 0, Nothing::no, -80, 0, 0, 0, 5, 0, kStone},
    {"gold, one diamond short", 3, 19, 0, Nothing::no, 0, 0, 0, 0, 0, 1010, kHint},
    {"gold, the price exactly", 3, 20, 0, Nothing::no, -20, 1000, 0, 0, 0, 0, kGold},
    {"gold, more than the price", 3, 21, 0, Nothing::no, -20, 1000, 0, 0, 0, 0, kGold},
    {"diamonds, one star short", 7, 0, 29, Nothing::no, 0, 0, 0, 0, 0, 1022, kHint},
    {"diamonds, the price exactly", 7, 0, 30, Nothing::no, 120, 0, -30, 0, 0, 0, kGems},
    {"diamonds, more than the price", 7, 5, 45, Nothing::no, 120, 0, -30, 0, 0, 0, kGems},
    // Last: these two leave the progress at its top (rows share a process when run together).
    {"medal chest, every character at its top level", 1, 100, 0, Nothing::charactersAtTop, 0, 0, 0, 0, 0, 1019, kHint},
    {"stone chest, no stone left to drop", 2, 100, 0, Nothing::stonesFull, 0, 0, 0, 0, 0, 1020, kHint},
};

} // namespace

// One row per test: each purchase waits out its reveal, and the whole table in one test outlasts a
// sanitizer build's time limit.
class ShopKindTest : public ShopViewTest, public ::testing::WithParamInterface<size_t> {};

// Range leaves out its end, so the parameters are exactly the valid indexes of kRows, and a new
// row gets its test without a change here.
INSTANTIATE_TEST_SUITE_P(Rows, ShopKindTest, ::testing::Range<size_t>(0, std::size(kRows)),
                         [](const ::testing::TestParamInfo<size_t> &info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the index is used; the readable row name goes into the trace.
                             return "row" + std::to_string(info.param);
                         });

// Brings the progress into the row's state, notes the counts, clicks once and compares everything
// after a single frame.
TEST_P(ShopKindTest, EachKindBuysOnlyWhenTheBalanceReachesThePriceAndPaysInOneChange) {
    Open();
    CoinManager &coins = CoinManager::GetInstance();
    {
        const Row &row = kRows[GetParam()];
        SCOPED_TRACE(row.name);
        // The shop is already open at this point, so the purchase has to go by the balance at the
        // click and not by the one at opening.
        SetBalances(row.diamonds, row.stars);
        // A medal kind's number is also the character's key in the level map, which lets each
        // medal's owner be put at its highest level.
        if (row.nothing == Nothing::charactersAtTop)
            for (XunzhangType kind : kXunzhangTypes)
                CharacterLevelManager::characterLevelMap[static_cast<int>(kind)] =
                    CharacterLevelManager::GetHighestLevel(static_cast<int>(kind));
        if (row.nothing == Nothing::stonesFull) {
            // Ten stones of each level are more than the 3, 4 and 5 that the raises from levels 1,
            // 2 and 3 take.
            for (int t = 0; t < static_cast<int>(TalentType::Count); ++t)
                for (int level = 1; level <= 3; ++level)
                    ASSERT_TRUE(coins.SetTalentStone(static_cast<TalentType>(t), level, 10));
        }
        // Taken after the progress was forced above; otherwise the stones handed out there would
        // count as bought.
        const int gold = coins.GetCoin(CoinType::jinbi), medals = Medals(), stones = Stones();
        std::map<int, int> medalsBefore;
        for (XunzhangType kind : kXunzhangTypes)
            medalsBefore[static_cast<int>(kind)] = coins.GetXunzhang(kind);
        // Drops whatever the preparation sent, so that the list compared below belongs to the
        // click alone.
        rec.entries.clear();
        // Only one frame follows the click, long before the first icon at 0.7 s, so the goods must
        // be credited at the tap and not at the end of the reveal.
        ASSERT_TRUE(s.Click(Card(row.slot) + "/Btn"));
        s.Step();
        EXPECT_EQ(coins.GetCoin(CoinType::zuanshi), row.diamonds + row.diamondDelta);
        EXPECT_EQ(coins.GetCoin(CoinType::jinbi), gold + row.goldDelta);
        EXPECT_EQ(coins.GetTotalStars(), row.stars + row.starDelta);
        EXPECT_EQ(Medals(), medals + row.medals);
        EXPECT_EQ(Stones(), stones + row.stones);
        EXPECT_EQ(rec.Names(), Strings(row.names));
        // The message carries the finished text and not its id. The check for an empty record
        // protects the access to entry 0.
        if (row.hint) {
            ASSERT_FALSE(rec.entries.empty());
            const std::string *text = rec.entries[0].data.Arg<std::string>(0);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(*text, TranslateConfig::GetLValue(row.hint));
        }
        // First finds nothing in the other rows, so this part runs only for a medal chest that was
        // really bought.
        if (const auto *entry = rec.First(G::OpenXunzhangBaoxiang)) {
            // Each icon is one medal credited to its character; a medal may come twice.
            const auto *icons = entry->data.Arg<std::vector<std::string>>(0);
            ASSERT_NE(icons, nullptr);
            ASSERT_EQ(icons->size(), 5u);
            // Compares each character on its own: if an icon is in the list twice, that
            // character's medals must have grown by 2, and a character without an icon by 0.
            for (XunzhangType kind : kXunzhangTypes) {
                const CharacterInfoConfig *info = CharacterInfoConfig::characterInfoMap.Find(static_cast<int>(kind));
                ASSERT_NE(info, nullptr);
                EXPECT_EQ(coins.GetXunzhang(kind) - medalsBefore[static_cast<int>(kind)],
                          std::count(icons->begin(), icons->end(), info->xunzhangicon));
            }
        }
        // Two messages mean the purchase went through. The total on the screen must then match the
        // new balance, for example "0" after 60 diamonds paid the medal chest.
        if (row.names.size() > 1) {
            EXPECT_EQ(s.TextAt("ShopView/Totals/Zuanshi/Text"), std::to_string(coins.GetCoin(CoinType::zuanshi)));
        }
        // Four seconds are past the last icon and the wait after it, so a chest can be collected.
        // The click is not asserted because a refusal opens no overlay and the gold one closes by
        // itself.
        s.Seconds(4.0f);
        s.Click("ShopView/Baoxiang");
        s.Step();
    }
}

// Buys without any screen, while the store refuses one key, and expects every balance to be as it
// was before.
TEST(ShopPurchaseTest, APurchaseThatIsNotSavedChangesNothingAndPlaysNoChest) {
    struct Row {
        const char *name;
        int slot;
        const char *failingKey;
    };
    // Each row fails on the last key its purchase writes, so the earlier changes must come back.
    const Row rows[] = {{"medal chest", 1, "zuanshi"},
                        {"stone chest", 2, "zuanshi"},
                        {"gold", 3, "jinbi"},
                        {"diamonds for stars", 7, "zuanshi"}};
    // Declared before the game so that it is destroyed after it: the folder must exist as long as
    // the store in it is open.
    test::TempDir dir;
    test::GameFixture::Options options;
    options.dataDirectory = dir.path();
    test::GameFixture game(options);
    test::BusRecorder rec(*Main::GetNotificationManager(), kNames);
    // Covers the price of every row, so only the failed write can be the reason for a refusal.
    // Gold is not set and is expected to be 0 throughout.
    SetBalances(500, 100);
    CoinManager &coins = CoinManager::GetInstance();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ShopArticleConfig *article = ShopArticleConfig::dataMap.Find(row.slot);
        ASSERT_NE(article, nullptr);
        const int medals = Medals(), stones = Stones();
        rec.entries.clear();
        // A new capture for each row, so that the count of one error below belongs to this
        // purchase alone.
        engine::LogCapture log;
        {
            // The block limits the failure to the one call; it ends before the balances are read
            // and before the next row begins.
            test::FailingKey failing(dir.path() / "settings.db", row.failingKey);
            EXPECT_FALSE(ShopArticleItem::Buy(*article));
        }
        // The same starting figures are right for every row, because no earlier row may have
        // changed them either.
        EXPECT_EQ(coins.GetCoin(CoinType::zuanshi), 500);
        EXPECT_EQ(coins.GetCoin(CoinType::jinbi), 0);
        EXPECT_EQ(coins.GetTotalStars(), 100);
        EXPECT_EQ(Medals(), medals);
        EXPECT_EQ(Stones(), stones);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(rec.entries.empty()) << "no chest and no refresh";
    }
    // Reloaded from the same store: nothing of the failed purchases was kept. over the same store: nothing of the
    // failed purchases was kept.
    CoinManager::DestroyInstance();
    // The manager was destroyed just above, so this one has to read the store. Had the gold row's
    // payment of 20 been kept, 480 would be read here.
    EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::zuanshi), 500);
    EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::jinbi), 0);
}

// The time from the purchase at which each chest icon appears, its size and sprite, and when
// the collect button starts to work.
TEST_F(ShopViewTest, AChestShowsItsIconsOneByOneAndCollectsOnlyAfterTheLast) {
    struct Row {
        const char *name;
        int slot;
        float width, height;
        std::string spritePrefix;
    };
    // The medal icons are wider than high and the stone icons square, so the overlay has to size
    // its icons for each kind of chest.
    const Row rows[] = {{"medal chest", 1, 58.0f, 44.0f, "Tex/UI/Character/xunzhang/"},
                        {"stone chest", 2, 58.0f, 58.0f, "Tex/UI/TalentView/icon/"}};
    Open();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetBalances(1000, 0);
        rec.entries.clear();
        ASSERT_TRUE(s.Click(Card(row.slot) + "/Btn"));
        // The clock has not moved since the click, so all times below count from the purchase.
        const float start = s.now();
        // -1 marks an icon not seen yet. Only the first frame that shows it is kept, and an icon
        // that never appears fails the time check below.
        std::vector<float> shownAt(5, -1.0f);
        bool collectedEarly = false;
        // Steps frame by frame to catch the moment of each icon; the window ends 0.6 s after the
        // last one is due.
        while (s.now() - start < 3.3f) {
            s.Step();
            for (int i = 0; i < 5; ++i)
                if (shownAt[i] < 0 && Shown("ShopView/Baoxiang/Icon" + std::to_string(i + 1)))
                    shownAt[i] = s.now() - start;
            // The last icon is up; the collect button is still inert.
            if (!collectedEarly && shownAt[4] >= 0) {
                // Set before the click so that the early press is tried once, in the frame in
                // which the fifth icon is first seen.
                collectedEarly = true;
                s.Click("ShopView/Baoxiang");
                s.Step();
                EXPECT_TRUE(Shown("ShopView/Baoxiang")) << "collected before the last wait ended";
            }
        }
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("icon " + std::to_string(i + 1));
            const std::string path = "ShopView/Baoxiang/Icon" + std::to_string(i + 1);
            // The icons are due at 0.7, 1.2, 1.7, 2.2 and 2.7 s, and two frames of tolerance allow
            // for the stepping of the clock.
            EXPECT_NEAR(shownAt[i], 0.7f + 0.5f * static_cast<float>(i), 2.0f * test::kFrame);
            // sizeDelta belongs to RectTransform, while transform() gives the base type.
            auto *rect = dynamic_cast<engine::RectTransform *>(s.Find(path)->transform());
            ASSERT_NE(rect, nullptr);
            EXPECT_EQ(rect->sizeDelta.x, row.width);
            EXPECT_EQ(rect->sizeDelta.y, row.height);
            // rfind with position 0 can match only at the start, so a result of 0 means that the
            // sprite path begins with the prefix.
            EXPECT_EQ(s.SpriteAt(path).value_or("").rfind(row.spritePrefix, 0), 0u) << *s.SpriteAt(path);
        }
        // The message carries the levels first and the types second, but the sprite path has the
        // type first: type 2 at level 1 is icon/2/1.
        if (const auto *entry = rec.First(G::OpenTianfuBaoxiang)) {
            const auto *levels = entry->data.Arg<std::vector<int>>(0);
            const auto *types = entry->data.Arg<std::vector<int>>(1);
            ASSERT_TRUE(levels && types && !levels->empty());
            EXPECT_EQ(s.SpriteAt("ShopView/Baoxiang/Icon1"),
                      "Tex/UI/TalentView/icon/" + std::to_string(types->at(0)) + "/" + std::to_string(levels->at(0)));
        }
        EXPECT_TRUE(Shown("ShopView/Baoxiang")) << "a chest waits to be collected";
        // The same press that did nothing at about 2.7 s now closes the overlay, and the icons
        // must go with it.
        ASSERT_TRUE(s.Click("ShopView/Baoxiang"));
        s.Step();
        EXPECT_FALSE(Shown("ShopView/Baoxiang"));
        EXPECT_FALSE(Shown("ShopView/Baoxiang/Icon1"));
    }
}

// Slots 3 and 4 give 1000 and 5500 gold, so the text tells which of the two purchases the overlay
// belongs to.
TEST_F(ShopViewTest, ASecondPurchaseReplacesTheRunningOverlayAndAReopenedShopShowsNoStaleChest) {
    SetBalances(1000, 0);
    Open();
    // The first overlay is only half a second old when the second purchase comes, so its timers
    // are still pending.
    ASSERT_TRUE(s.Click(Card(3) + "/Btn"));
    s.Seconds(0.5f);
    ASSERT_TRUE(s.Click(Card(4) + "/Btn"));
    // Zero point for the waits below. They are written as a target time minus now, so the single
    // steps in between do not add up to an error.
    const float second = s.now();
    s.Step();
    EXPECT_EQ(s.TextAt("ShopView/Baoxiang/JinbiText"), "+ 5500");
    // The first purchase's collect time and end pass without touching the second's overlay.
    s.Seconds(1.0f);
    // The second overlay is about 1.0 s old and the first would be 1.5 s. A collect time left over
    // from the first purchase would let this press close it.
    s.Click("ShopView/Baoxiang");
    s.Step();
    EXPECT_TRUE(Shown("ShopView/Baoxiang")) << "inert before 1.2 s of its own";
    // 2.1 s after the second purchase is 2.6 s after the first, so the first one's end at 2.2 s
    // has passed as well.
    s.Seconds(second + 2.1f - s.now());
    EXPECT_TRUE(Shown("ShopView/Baoxiang"));
    EXPECT_EQ(s.TextAt("ShopView/Baoxiang/JinbiText"), "+ 5500");
    s.Seconds(second + 2.25f - s.now());
    EXPECT_FALSE(Shown("ShopView/Baoxiang")) << "closed 2.2 s after the second purchase";
    EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::jinbi), 6500) << "both were paid at the tap";

    // A chest left open when the shop closes is gone when it opens again.
    ASSERT_TRUE(s.Click(Card(1) + "/Btn"));
    // Leaves the chest in the middle of its reveal: the first icon came at 0.7 s and the others
    // are still to come.
    s.Seconds(1.0f);
    ASSERT_TRUE(s.Click("ShopView/Board/OkBtn"));
    s.Seconds(0.5f);
    Open();
    // Every one of the 256 frames is checked, because a leftover reveal could show the chest for a
    // moment and a single look at the end would miss it.
    for (int i = 0; i < 4 * 64; ++i) {
        s.Step();
        ASSERT_FALSE(Shown("ShopView/Baoxiang")) << "frame " << i;
    }
}

TEST_F(ShopViewTest, BackReturnsToTheScreenTheShopWasOpenedFrom) {
    struct Row {
        // The number sent with OpenShopView; the shop uses it on the way back to choose which
        // screen to open.
        int source;
        std::vector<std::string_view> names;
    };
    // Closing always comes first. Sources 0, 1 and 2 lead to the game, character and talent views,
    // while 7 stands for a source without a screen and only closes.
    const Row rows[] = {{0, {G::CloseShopView, G::OpenGameView}},
                        {1, {G::CloseShopView, G::OpenCharView, G::CloseCharTips}},
                        {2, {G::CloseShopView, G::OpenTalentView}},
                        {7, {G::CloseShopView}}};
    for (const Row &row : rows) {
        SCOPED_TRACE("source " + std::to_string(row.source));
        Open(row.source);
        ASSERT_TRUE(s.Click("ShopView/Board/OkBtn"));
        s.Step(2);
        EXPECT_EQ(rec.Names(), Strings(row.names));
        // The return to the game view must carry false as its first argument; Arg gives null if
        // there is no bool there.
        if (const auto *home = rec.First(G::OpenGameView)) {
            const bool *music = home->data.Arg<bool>(0);
            ASSERT_NE(music, nullptr);
            EXPECT_FALSE(*music);
        }
        s.Seconds(0.5f);
    }
}

TEST_F(ShopViewTest, CardsFillFromTheirRowAtEveryOpening) {
    Open();
    EXPECT_EQ(s.TextAt(Card(3) + "/NameJinbiText"), "1000");
    EXPECT_EQ(s.TextAt(Card(3) + "/NameText"), TranslateConfig::GetLValue(1103));
    // The name is filled in but stays hidden on a gold card, where the amount takes its place.
    // TextAt can read a text that is not shown.
    EXPECT_FALSE(Shown(Card(3) + "/NameText"));
    EXPECT_EQ(s.TextAt(Card(1) + "/GetNumberText"), "+5");
    EXPECT_EQ(s.TextAt(Card(1) + "/Btn/ZuanshiPayText"), "60");
    // The medal chest has its own picture object on the card, so the general icon must be off.
    EXPECT_TRUE(Shown(Card(1) + "/XunzhangBaoxiang"));
    EXPECT_FALSE(Shown(Card(1) + "/Icon"));
    // A diamond card shows its own row's diamonds (with the bonus) and star price.
    EXPECT_EQ(s.TextAt(Card(6) + "/NameZuanshiText"), "30");
    // Slot 6 costs 10 stars and slot 7 costs 30; different values show that no card took over its
    // neighbour's row.
    EXPECT_EQ(s.TextAt(Card(6) + "/Btn/PayText"), "10");
    EXPECT_EQ(s.TextAt(Card(7) + "/NameZuanshiText"), "120");
    EXPECT_EQ(s.TextAt(Card(7) + "/Btn/PayText"), "30");

    // Find gives a const row. The cast changes the loaded table in place, so the next opening has
    // new values to pick up.
    auto *row = const_cast<ShopArticleConfig *>(ShopArticleConfig::dataMap.Find(3));
    ASSERT_NE(row, nullptr);
    // The table is static and outlives this test, so the row is copied here and written back at
    // the end.
    const ShopArticleConfig kept = *row;
    row->getNumber = 2500;
    row->pay = 45;
    ASSERT_TRUE(s.Click("ShopView/Board/OkBtn"));
    s.Seconds(0.5f);
    Open();
    // Both values are new, so the card was filled again at this opening and did not keep its 1000
    // for 20.
    EXPECT_EQ(s.TextAt(Card(3) + "/NameJinbiText"), "2500");
    EXPECT_EQ(s.TextAt(Card(3) + "/Btn/ZuanshiPayText"), "45");
    *row = kept;
}

TEST(ShopCardTest, ACardWithoutARowKeepsItsTemplateStateAndBuysNothing) {
    test::ScreenFixture s("English");
    test::BusRecorder rec(s.bus(), kNames);
    SetBalances(500, 0);
    // The booted game loaded the table; the shop opens over a table without slot 3.
    const ConfigRowMap<ShopArticleConfig> kept = ShopArticleConfig::dataMap;
    // Builds a second table from every row but slot 3; the full one stays in kept and is put back
    // on the last line.
    ConfigRowMap<ShopArticleConfig> without;
    for (const auto &[slot, row] : kept)
        if (slot != 3)
            without.Insert(slot, row);
    ShopArticleConfig::dataMap = without;
    s.Send(G::OpenShopView, {0});
    s.Step(2);
    EXPECT_EQ(s.TextAt(Card(3) + "/NameJinbiText"), "");
    EXPECT_EQ(s.TextAt(Card(3) + "/Btn/ZuanshiPayText"), "");
    // Card 4 still shows its own row, so a gap in the table leaves one card empty and does not
    // move the later rows up.
    EXPECT_EQ(s.TextAt(Card(4) + "/NameJinbiText"), "5500");
    rec.entries.clear();
    // Whether the button can be pressed is left open. What counts is that no message is sent and
    // nothing is paid.
    s.Click(Card(3) + "/Btn");
    s.Step();
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::zuanshi), 500);
    ShopArticleConfig::dataMap = kept;
}

} // namespace
