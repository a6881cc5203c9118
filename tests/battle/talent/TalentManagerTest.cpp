/*
 * Tests the talents from storage to battle effect. One group runs a TalentGame over a temporary
 * settings folder: levels, stones and diamonds are seeded, changed by upgrades or drops, and in
 * the upgrade tests read again after a restart. The other group runs a BattleFixture, sets talent
 * levels in memory and checks what Deal or a real hit does to fighters and to the battle values.
 * Both reach the talent manager through Main. Some battle values and the drop tally are static, so
 * tests that change them restore or reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/SubTypeHelper.h"
#include "battle/buff/BuffController.h"
#include "battle/manager/MyGameManager.h"
#include "battle/talent/BaseTalentNode.h"
#include "battle/talent/TalentManager.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progress/CoinManager.h"
#include "progress/StoreTransaction.h"
#include "support/BattleFixture.h"
#include "support/StoreFiles.h"

namespace {

using test::BattleFixture;
using test::TestFighter;

constexpr const char *kOwnBody = "Character/Own/shooter";
constexpr const char *kEnemyBody = "Character/Enemy/goblin_scout";
// Indexed by the current level: going from level 0 to 1 costs 10 diamonds, from 3 to 4 costs 40.
// Level 4 is the highest and has no price.
const std::vector<int> kPrices = {10, 20, 30, 40};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The character is taken as unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Builds the settings key of a talent's level, for example talentLevelRootTalent. Seeding, reading
// back and the failing-key test depend on this exact spelling.
std::string LevelKey(TalentType t) {
    return "talentLevel" + std::string(TalentTypeName(t));
}

// The stones of one talent and level set to an exact count.
void SetStones(TalentType t, int level, int count) {
    CoinManager &coins = CoinManager::GetInstance();
    // SetTalentStone is given a difference, not a total: with 5 stones held and 2 wanted, the call
    // passes -3.
    coins.SetTalentStone(t, level, count - coins.GetTalentStone(t, level));
}

// The battle values the talents write are class-wide; each test puts them back.
class BattleValues {
public:
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    ~BattleValues() {
        MyGameManager::CD_SLOW = _cd;
        MyGameManager::selfCurvePercent = _cure;
        MyGameManager::MAX_ATTRACT_NUMBER = _attract;
    }

private:
    // The initializers take the snapshot when the object is created, so it must be declared before
    // the first talent is dealt.
    float _cd = MyGameManager::CD_SLOW;
    float _cure = MyGameManager::selfCurvePercent;
    int _attract = MyGameManager::MAX_ATTRACT_NUMBER;
};

// The game over a settings store in a folder, restartable.
class TalentGame {
public:
    // The seed has to be in the store before the first game starts, since the talents read their
    // levels at startup. Without a seed the folder stays empty and the game behaves as a fresh
    // install.
    explicit TalentGame(const std::map<std::string, test::StoredValue> &seed = {}) {
        if (!seed.empty())
            test::SeedStore(_dir.path(), seed);
        Restart();
    }
    void Restart() {
        // The old game is destroyed before the next one is built. Plain assignment would build the
        // new one first and leave two games on the same folder for a moment.
        _game.reset();
        test::GameFixture::Options options;
        // The same folder is used for each start, which is how saved values survive a restart.
        // References to nodes from the previous game must be fetched again.
        options.dataDirectory = _dir.path();
        _game = std::make_unique<test::GameFixture>(options);
    }
    TalentManager &talents() { return *Main::GetTalentManager(); }
    // GetNode can return null, as for TalentType::Count, so this shortcut must be given a real
    // talent.
    BaseTalentNode &Node(TalentType t) { return *talents().GetNode(t); }
    engine::SettingsStore &store() { return _game->engine().settings(); }
    std::filesystem::path storeFile() const { return _dir.path() / engine::SettingsStore::kFileName; }

private:
    // Declared before the game so that it is destroyed after it: the folder is still there while
    // the game shuts down.
    test::TempDir _dir;
    std::unique_ptr<test::GameFixture> _game;
};

TEST(TalentManagerTest, TheRegistryHoldsTheTwentyTwoTalentsInAlphabeticalOrder) {
    const auto &entries = SubTypeHelper::GetAllSubTypes<BaseTalentNode>().Entries();
    ASSERT_EQ(entries.size(), 22u);
    // Names are compared in lower case, so the order does not depend on capitals. The strict
    // comparison also rules out two equal names.
    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_LT(Lower(entries[i - 1].name), Lower(entries[i].name)) << entries[i].name;
    TalentGame g;
    TalentManager &talents = g.talents();
    // The manager's nodes must match the registry index by index; the drop test with seeds relies
    // on this order.
    ASSERT_EQ(talents.nodes().size(), 22u);
    std::set<TalentType> seen;
    for (size_t i = 0; i < entries.size(); ++i) {
        const BaseTalentNode &node = *talents.nodes()[i];
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(node.name(), entries[i].name) << "each class is its type";
        // The insertion fails for a type seen before, so 22 nodes must have 22 different types.
        EXPECT_TRUE(seen.insert(node.talentType).second);
        EXPECT_EQ(node.talentLevel, 0);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(g.store().GetInt(LevelKey(node.talentType), -1), 0) << "a fresh install writes level 0";
        EXPECT_EQ(node.CanUpgrade(), BaseTalentNode::kNoPrice) << "until the talent screen hands the prices over";
    }
    engine::LogCapture log;
    // Count is 22, one past the last talent. Asking for it gives null and a log line with the
    // number.
    EXPECT_EQ(talents.GetNode(TalentType::Count), nullptr);
    EXPECT_TRUE(log.Contains("o is null : 22"));
}

TEST(TalentManagerTest, UpgradeCodesOverLevelsStonesAndDiamonds) {
    // Each row gives the holdings before, the expected code and the holdings after. Code 0 is a
    // success, 1 too few diamonds, 2 no price for the level, 3 the highest level reached and 4 too
    // few stones.
    struct Row {
        const char *name;
        int level;
        int stones;
        int diamonds;
        std::vector<int> prices;
        int code;
        int stonesAfter;
        int diamondsAfter;
    };
    // An upgrade from level 1, 2 or 3 takes level + 2 stones along with the price. At level 2 that
    // is 4 of 6 stones, leaving 2, and 30 of 30 diamonds. In rows with a code other than 0 both
    // holdings stay as they were.
    const Row rows[] = {
        {"level 0 costs diamonds only", 0, 0, 10, kPrices, 0, 0, 0},
        {"level 0 without the diamonds", 0, 0, 9, kPrices, 1, 0, 9},
        {"level 1 short of stones", 1, 2, 100, kPrices, 4, 2, 100},
        {"level 1 with its 3 stones", 1, 3, 25, kPrices, 0, 0, 5},
        {"level 2 with 6 stones leaves 2", 2, 6, 30, kPrices, 0, 2, 0},
        {"level 3 with the stones, short of diamonds", 3, 5, 39, kPrices, 1, 5, 39},
        {"level 4 is the highest", 4, 99, 999, kPrices, 3, 99, 999},
        {"no price for the level", 1, 3, 999, {10}, 2, 3, 999},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The level comes in through the store instead of being assigned, so the loading path is
        // covered as well.
        TalentGame g({{LevelKey(TalentType::RootTalent), row.level}});
        BaseTalentNode &node = g.Node(TalentType::RootTalent);
        ASSERT_EQ(node.talentLevel, row.level);
        node.upgradeMonengList = row.prices;
        CoinManager &coins = CoinManager::GetInstance();
        // Stones exist for levels 1 to 3. Level 0 needs none and level 4 has no further step.
        if (row.level >= 1 && row.level <= 3)
            SetStones(TalentType::RootTalent, row.level, row.stones);
        ASSERT_TRUE(coins.SetCoin(CoinType::zuanshi, row.diamonds));
        // CanUpgrade is called before Upgrade and must not spend anything, or the second call
        // would see smaller holdings and the final amounts would be off.
        EXPECT_EQ(node.CanUpgrade(), row.code);
        EXPECT_EQ(node.Upgrade(), row.code) << "the upgrade checks the same costs, diamonds included";
        int levelAfter = row.code == 0 ? row.level + 1 : row.level;
        EXPECT_EQ(node.talentLevel, levelAfter);
        EXPECT_EQ(coins.GetCoin(CoinType::zuanshi), row.diamondsAfter);
        if (row.level >= 1 && row.level <= 3) {
            EXPECT_EQ(coins.GetTalentStone(TalentType::RootTalent, row.level), row.stonesAfter);
        }
        // From here on the reference to the node belongs to a game that is gone, so the level is
        // read through a new lookup.
        g.Restart();
        EXPECT_EQ(g.Node(TalentType::RootTalent).talentLevel, levelAfter) << "stored";
        EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::zuanshi), row.diamondsAfter);
    }
}

TEST(TalentManagerTest, AnUpgradeJoinsTheCallersChangeAndAFailedSaveChangesNothing) {
    TalentGame g;
    CoinManager &coins = CoinManager::GetInstance();
    ASSERT_TRUE(coins.SetCoin(CoinType::zuanshi, 100));
    BaseTalentNode &node = g.Node(TalentType::SelfCureTalent);
    node.upgradeMonengList = kPrices;
    {
        // The upgrade runs inside this outer transaction, which ends its scope without a commit.
        // The new level is visible while it is open and is taken back when it closes.
        StoreTransaction callers;
        EXPECT_EQ(node.Upgrade(), 0);
        EXPECT_EQ(node.talentLevel, 1);
    }
    EXPECT_EQ(node.talentLevel, 0) << "the caller's change was not committed";
    // The 10 diamonds return together with the level; the two must not come apart.
    EXPECT_EQ(coins.GetCoin(CoinType::zuanshi), 100);
    EXPECT_EQ(g.store().GetInt(LevelKey(TalentType::SelfCureTalent), -1), 0);
    {
        // Makes the write of the level key fail while the diamonds' key is left alone. The upgrade
        // has to undo the payment too, so the balance is still 100 afterwards.
        test::FailingKey failing(g.storeFile(), LevelKey(TalentType::SelfCureTalent));
        engine::LogCapture log;
        EXPECT_EQ(node.Upgrade(), BaseTalentNode::kNotSaved);
        EXPECT_TRUE(log.Contains("Not saved: the upgrade of SelfCureTalent")) << log.Dump();
    }
    EXPECT_EQ(node.talentLevel, 0);
    EXPECT_EQ(coins.GetCoin(CoinType::zuanshi), 100);
    // With the failing key out of scope the same call succeeds, which shows that the failed
    // attempt left nothing behind that blocks the node. 100 less 10 leaves the 90 found after the
    // restart.
    EXPECT_EQ(node.Upgrade(), 0);
    g.Restart();
    EXPECT_EQ(g.Node(TalentType::SelfCureTalent).talentLevel, 1);
    EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::zuanshi), 90);
}

TEST(TalentManagerTest, AStoredLevelOutsideTheRangeIsClampedWithALineNamingTheKey) {
    // Levels are clamped while the game loads, inside the TalentGame constructor, so the capture
    // has to be in place before it.
    engine::LogCapture log;
    // One value above and one below the range 0 to 4: 7 becomes 4 and -2 becomes 0.
    TalentGame g({{LevelKey(TalentType::RootTalent), 7}, {LevelKey(TalentType::SneerTalent), -2}});
    EXPECT_EQ(g.Node(TalentType::RootTalent).talentLevel, 4);
    EXPECT_EQ(g.Node(TalentType::SneerTalent).talentLevel, 0);
    EXPECT_TRUE(log.Contains("talentLevelRootTalent = 7")) << log.Dump();
    EXPECT_TRUE(log.Contains("talentLevelSneerTalent = -2"));
}

TEST(TalentManagerTest, StoneDropsPickAmongTheTalentsThatStillNeedStones) {
    // By default nobody needs a stone, so the entries of a row alone decide which talents can be
    // drawn. That leaves one possible talent and makes the random pick predictable.
    struct Row {
        const char *name;
        // Every talent holds the needs of all levels (3, 4, 5) but these.
        std::vector<std::tuple<TalentType, int, int>> short_;
        std::vector<std::pair<TalentType, int>> levels;
        // The stones the chest must give, in order. The battle drop is a single stone and must
        // equal the first entry; an empty list means no drop in either case.
        std::vector<std::pair<TalentType, int>> chest;
    };
    const Row rows[] = {
        {"one talent lacks one level-1 stone", {{TalentType::RootTalent, 1, 2}}, {}, {{TalentType::RootTalent, 1}}},
        {"a level-3 talent needs only level-3 stones",
         {{TalentType::SneerTalent, 1, 0}, {TalentType::SneerTalent, 2, 0}, {TalentType::SneerTalent, 3, 4}},
         {{TalentType::SneerTalent, 3}},
         {{TalentType::SneerTalent, 3}}},
        {"level-2 stones after level-1 stones",
         {{TalentType::GSAwakeTalent, 1, 2}, {TalentType::GSAwakeTalent, 2, 3}},
         {},
         {{TalentType::GSAwakeTalent, 1}, {TalentType::GSAwakeTalent, 2}}},
        {"nobody needs a stone", {}, {}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::map<std::string, test::StoredValue> seed;
        // Gives each talent level + 2 stones for levels 1 to 3, that is 3, 4 and 5, under keys
        // such as Talent_RootTalent_1.
        for (int t = 0; t < static_cast<int>(TalentType::Count); ++t)
            for (int level = 1; level <= 3; ++level)
                seed["Talent_" + std::string(TalentTypeName(static_cast<TalentType>(t))) + "_" +
                     std::to_string(level)] = level + 2;
        // Runs after the defaults because it overwrites some of them in the map.
        for (auto [talent, level, count] : row.short_)
            seed["Talent_" + std::string(TalentTypeName(talent)) + "_" + std::to_string(level)] = count;
        // A raised level makes lower stones irrelevant: the talent at level 3 has none for levels
        // 1 and 2, yet it is offered a level-3 stone alone.
        for (auto [talent, level] : row.levels)
            seed[LevelKey(talent)] = level;
        TalentGame g(seed);
        MyGameManager::ResetBattleDrops();
        // The battle drop is drawn first. It goes into the tally and not into the stone count, so
        // the chest below still finds the same need.
        std::optional<DropTalentItem> battle = g.talents().DropTalentItem();
        ASSERT_EQ(battle.has_value(), !row.chest.empty());
        if (battle) {
            EXPECT_EQ(battle->talentType, static_cast<int>(row.chest.front().first));
            EXPECT_EQ(battle->talentLevel, row.chest.front().second);
            EXPECT_EQ(MyGameManager::dropTianfushiType, battle->talentType) << "the battle's tally holds it";
            EXPECT_EQ(MyGameManager::dropTianfushiLevel, battle->talentLevel);
        }
        // The chest credits each stone as it is drawn. With 2 of 3 level-1 stones and 3 of 4
        // level-2 stones, the first draw completes level 1, so the next one moves on to level 2,
        // and then the chest is done.
        std::vector<DropTalentItem> chest = g.talents().DropItemList();
        ASSERT_EQ(chest.size(), row.chest.size()) << "the battle's stone was not credited yet";
        for (size_t i = 0; i < chest.size(); ++i) {
            EXPECT_EQ(chest[i].talentType, static_cast<int>(row.chest[i].first));
            EXPECT_EQ(chest[i].talentLevel, row.chest[i].second);
            // Each lacking kind was exactly one stone short, so after the credit the count equals
            // the full need of level + 2.
            EXPECT_EQ(CoinManager::GetInstance().GetTalentStone(row.chest[i].first, row.chest[i].second),
                      row.chest[i].second + 2)
                << "credited at once";
        }
        MyGameManager::ResetBattleDrops();
    }
}

TEST(TalentManagerTest, ASeededDrawPicksAmongTheCandidatesInRegistryOrder) {
    TalentGame g;
    // Battle drops are not credited, so the 22 candidates stay the same for each seed of the loop.
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        // A second generator with the same seed predicts the draw. This holds as long as the drop
        // takes its talent from the first number drawn, over a range of 0 to 21; an extra draw
        // before it would break the test.
        engine::Random expected(seed);
        int index = expected.Range(0, 22);
        // Seeded right before the drop, so that nothing else can use up a number in between.
        engine::Engine::Current().random().Seed(seed);
        std::optional<DropTalentItem> item = g.talents().DropTalentItem();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->talentType, static_cast<int>(g.talents().nodes()[static_cast<size_t>(index)]->talentType));
        EXPECT_EQ(item->talentLevel, 1);
    }
    MyGameManager::ResetBattleDrops();
}

TEST(TalentManagerTest, EveryHookActsByLevel) {
    // Must come first: the talents dealt below overwrite the static values it has to save.
    BattleValues restore;
    BattleFixture b;
    b.Cache(kOwnBody);
    TestFighter *hero = b.Spawn<TestFighter>(kOwnBody, {0, 0, 0});
    ASSERT_NE(hero, nullptr);
    TalentManager &talents = *Main::GetTalentManager();
    // Sets the level in memory without touching the store, then fires the talent's hook on the
    // hero. The result tells whether the talent acted.
    auto deal = [&](TalentType t, int level) {
        talents.GetNode(t)->talentLevel = level;
        return talents.Deal(t, TalentModel{hero});
    };
    // This table and the ones after it hold the expected value per level, with level 1 at index 0.
    const std::array<float, 4> cure = {0.01f, 0.02f, 0.03f, 0.04f};
    const std::array<int, 4> attract = {3, 4, 5, 6};
    const std::array<float, 4> cooldown = {0.9f, 0.85f, 0.8f, 0.75f};
    const std::array<int, 4> grounded = {20110, 20111, 20112, 20113};
    const std::array<int, 4> shieldChance = {30, 35, 40, 45};
    const std::array<int, 4> taming = {15, 20, 25, 30};
    const std::array<int, 4> heroSkill = {10004, 10005, 10006, 10007};
    const std::array<int, 4> lancerSkill = {20608, 20609, 20610, 20611};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        size_t i = static_cast<size_t>(level - 1);
        EXPECT_TRUE(deal(TalentType::SelfCureTalent, level));
        EXPECT_FLOAT_EQ(MyGameManager::selfCurvePercent, cure[i]);
        EXPECT_TRUE(deal(TalentType::SneerTalent, level));
        EXPECT_EQ(MyGameManager::MAX_ATTRACT_NUMBER, attract[i]);
        EXPECT_TRUE(deal(TalentType::CDCoolDownTalent, level));
        EXPECT_FLOAT_EQ(MyGameManager::CD_SLOW, cooldown[i]);
        EXPECT_TRUE(deal(TalentType::ControlFlyTalent, level));
        EXPECT_EQ(talents.controlFlyBuffId, grounded[i]);
        EXPECT_TRUE(deal(TalentType::ControlShieldTalent, level));
        EXPECT_EQ(talents.controlShieldPercent, shieldChance[i]);
        EXPECT_EQ(talents.controlShieldBuffId, 10025);
        EXPECT_TRUE(deal(TalentType::DLZAwakeTalent, level));
        EXPECT_EQ(talents.xunhuaPercent, taming[i]);
        EXPECT_TRUE(deal(TalentType::JSAwakeTalent, level));
        // The list is compared as a whole, so the awakening skill must replace what was there and
        // not be added to it. The next talent then replaces this one in turn.
        EXPECT_EQ(hero->skillList, std::vector<int>{heroSkill[i]});
        EXPECT_TRUE(deal(TalentType::LQSAwakeTalent, level));
        EXPECT_EQ(hero->skillList, std::vector<int>{lancerSkill[i]});
        struct Given {
            TalentType talent;
            std::array<int, 4> buffs;
        };
        // The last two buffs of BloodThirstyTalent are the same, so its levels 3 and 4 both expect
        // 20032.
        for (const Given &given : {Given{TalentType::CritSlowTalent, {20010, 20011, 20012, 20013}},
                                   Given{TalentType::FightingTalent, {20020, 20021, 20022, 20023}},
                                   Given{TalentType::BloodThirstyTalent, {20030, 20031, 20032, 20032}},
                                   Given{TalentType::AddCritTalent, {20040, 20041, 20042, 20043}}}) {
            SCOPED_TRACE(TalentTypeName(given.talent));
            EXPECT_TRUE(deal(given.talent, level));
            EXPECT_NE(hero->buffController->FindRunning(given.buffs[i]), nullptr);
        }
        // Clears the hero between levels. Otherwise the buff 20032 from level 3 would still be
        // running and satisfy the check at level 4.
        hero->buffController->ClearAllBuffs();
    }
    // Remembers the value left by level 4, so the refused call at level 0 can be shown to change
    // nothing.
    float cd = MyGameManager::CD_SLOW;
    EXPECT_FALSE(deal(TalentType::CDCoolDownTalent, 0)) << "a talent at level 0 is never called";
    EXPECT_EQ(MyGameManager::CD_SLOW, cd);
    EXPECT_FALSE(talents.Deal(999, TalentModel{hero})) << "no awakening talent for that kind";
}

TEST(TalentManagerTest, RootTalentSharpensLowCharacters) {
    // The limits are 10, 15, 20 and 25 percent for levels 1 to 4, and health must be strictly
    // below them: at level 2, 14 gives 0.08 and 15 gives 0.
    struct Row {
        const char *name;
        int level;
        int64_t hp;
        float rootParam;
    };
    const Row rows[] = {
        {"level 1 below 10 %", 1, 9, 0.05f}, {"level 1 at 10 %", 1, 10, 0.0f},     {"level 2 at 14 %", 2, 14, 0.08f},
        {"level 2 at 15 %", 2, 15, 0.0f},    {"level 3 below 20 %", 3, 19, 0.11f}, {"level 4 below 25 %", 4, 24, 0.15f},
        {"level 4 at 25 %", 4, 25, 0.0f},
    };
    BattleFixture b;
    b.Cache(kOwnBody);
    TestFighter *guard = b.Spawn<TestFighter>(kOwnBody, {0, 0, 0});
    ASSERT_NE(guard, nullptr);
    TalentManager &talents = *Main::GetTalentManager();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        talents.GetNode(TalentType::RootTalent)->talentLevel = row.level;
        guard->fightData.hp = row.hp;
        // Starts from a value that no row expects. A result of 0 thus proves that the talent
        // writes it, and does not merely leave the field alone, when health is high enough.
        guard->fightData.rootParam = 1.0f;
        // The call reports true on both sides of the limit; the effect shows in rootParam alone.
        EXPECT_TRUE(talents.Deal(TalentType::RootTalent, TalentModel{guard}));
        EXPECT_FLOAT_EQ(guard->fightData.rootParam, row.rootParam);
    }
}

TEST(TalentManagerTest, RebirthRevivesWhenTheRollIsBelowTheChance) {
    BattleFixture b;
    b.Cache(kOwnBody);
    TalentManager &talents = *Main::GetTalentManager();
    talents.GetNode(TalentType::RebirthTalent)->talentLevel = 1;
    // The first seeds whose roll falls below the level-1 chance of 5 and at or above it.
    std::map<bool, uint64_t> seeds;
    // emplace keeps the first seed found for each outcome and ignores later ones, and the loop
    // ends once both outcomes have a seed.
    for (uint64_t seed = 1; seeds.size() < 2; ++seed)
        seeds.emplace(engine::Random(seed).Range(0, 100) < 5, seed);
    for (auto [revives, seed] : seeds) {
        SCOPED_TRACE(revives ? "a low roll" : "a high roll");
        TestFighter *guard = b.Spawn<TestFighter>(kOwnBody, {0, 0, 0}, [](TestFighter &t) { t.hitPoints = 50; });
        ASSERT_NE(guard, nullptr);
        // The fighter is looked at again after time has passed, so it is held by a handle that can
        // tell whether it still exists.
        engine::Handle<TestFighter> handle(guard);
        guard->fightData.hp = 0;
        guard->Dead();
        // Seeded after Dead and directly before Deal, so the talent's roll is the first number
        // from the seed, as in the search above.
        b.engine().random().Seed(seed);
        EXPECT_EQ(talents.Deal(TalentType::RebirthTalent, TalentModel{guard}), revives);
        // The revival is not checked at once: health and state are read after 1.6 s, when the dead
        // fighter must also still exist.
        b.Seconds(1.6f);
        ASSERT_TRUE(handle);
        // A revived fighter is back at its full 50 points, while the other stays at 0 in the dead
        // state.
        EXPECT_EQ(handle->fightData.hp, revives ? 50 : 0);
        EXPECT_EQ(handle->state, revives ? StateType::IdleState : StateType::DeadState);
    }
}

TEST(TalentManagerTest, TheKillHitAndCritHooksReachTheirTalents) {
    BattleFixture b;
    b.Cache(kOwnBody);
    b.Cache(kEnemyBody);
    TalentManager &talents = *Main::GetTalentManager();
    // Levels are raised for the five talents under test. Here the hooks are reached through real
    // hits instead of direct calls to Deal.
    for (TalentType t : {TalentType::FightingTalent, TalentType::BloodThirstyTalent, TalentType::CritSlowTalent,
                         TalentType::AddCritTalent, TalentType::RootTalent})
        talents.GetNode(t)->talentLevel = 1;
    // A crit value of 100 makes the hero's hit a crit without depending on the random roll.
    TestFighter *hero = b.Spawn<TestFighter>(kOwnBody, {-1, 0, 0}, [](TestFighter &t) { t.crit = 100; });
    TestFighter *enemy = b.Spawn<TestFighter>(kEnemyBody, {1, 0, 0}, [](TestFighter &t) {
        t.enemySide = true;
        t.hitPoints = 1000;
        // The hero has 100 points, so a hit of 95 leaves 5. That is below the 10 percent limit of
        // RootTalent at level 1.
        t.attack = 95;
    });
    ASSERT_TRUE(hero && enemy);
    // The fighter that is hit receives the call, with the attacker's data as argument. The crit
    // buffs therefore land on the enemy, not on the hero.
    enemy->BeatenBackClient(hero->fightData, hero, nullptr, nullptr, 1.0f);
    EXPECT_NE(enemy->buffController->FindRunning(20010), nullptr) << "a crit by the player's side";
    EXPECT_NE(enemy->buffController->FindRunning(20040), nullptr);
    hero->BeatenBackClient(enemy->fightData, enemy, nullptr, nullptr, 1.0f);
    EXPECT_FLOAT_EQ(hero->fightData.rootParam, 0.05f) << "a hit the hero survives at 5 %";
    // One point left means the next hit kills, which sets off the kill talents. Their buffs go to
    // the hero as the killer.
    enemy->fightData.hp = 1;
    enemy->BeatenBackClient(hero->fightData, hero, nullptr, nullptr, 1.0f);
    EXPECT_NE(hero->buffController->FindRunning(20020), nullptr) << "the kill";
    EXPECT_NE(hero->buffController->FindRunning(20030), nullptr);
}

TEST(TalentManagerTest, AllTalentsAreAtTheirHighestLevelOnlyWhenAllTwentyTwoAre) {
    TalentGame g;
    TalentManager &talents = g.talents();
    for (const auto &node : talents.nodes())
        node->talentLevel = 4;
    EXPECT_TRUE(talents.IsAllMaxLevel());
    // One talent a single level short is enough to turn the answer to false.
    talents.GetNode(TalentType::LRAwakeTalent)->talentLevel = 3;
    EXPECT_FALSE(talents.IsAllMaxLevel());
}

} // namespace
