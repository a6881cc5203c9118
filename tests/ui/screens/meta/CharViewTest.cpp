// The character screen on the fixed clock with fixture character and level tables: what a
// selection shows, the action button's three cases, upgrades and purchases with their tips, the
// one-second guard, the way to the shop and back, and the flash.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/TaskManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/StrengthenTaskModel.h"
#include "data/TranslateConfig.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/BaseTaskItem.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "progress/TaskFinishType.h"
#include "progress/XunzhangType.h"
#include "support/ScreenFixture.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/CharView.h"

namespace {

using G = GlobalUIVariables;

// TipToShopAndBack compares the recorded names as a whole sequence, so a name added here can
// change what that test has to expect.
const std::vector<std::string_view> kNames = {G::ShowHintTip,  G::CloseCharView, G::OpenShopView, G::CloseShopView,
                                              G::OpenCharView, G::CloseCharTips, G::OpenGameView};

const std::string &Tr(int id) {
    return TranslateConfig::GetLValue(id);
}

// Aggregate, so `{2}` is level 2 with the default costs. The two costs sit on different rows of
// one upgrade: going from 1 to 2 takes `cost` from the row of level 1 and `costCard` from the row
// of level 2.
struct Level {
    int level;
    int cost = 100;    // gold to leave this level
    int costCard = 10; // medals to reach it
    int isMagic = 0;
};

// The main stats carry the level, so a shown number tells which row it came from: level 3 has hp
// 1003, atk 53 and mag 73. Attack and magic lie 20 apart, so showing the wrong one of the two is
// noticed as well.
std::shared_ptr<CharacterLevelPropertyConfig> Stats(int type, const Level &l) {
    auto row = std::make_shared<CharacterLevelPropertyConfig>();
    row->type = type;
    row->level = l.level;
    row->isMagic = l.isMagic;
    row->hp = 1000 + l.level;
    row->atk = 50 + l.level;
    row->mag = 70 + l.level;
    row->def = 20;
    row->mag_def = 30;
    row->crt = 7;
    row->cost = l.cost;
    row->cost_card = l.costCard;
    return row;
}

// The character and level tables and the progress maps the test sets, restored when it ends.
class Tables {
public:
    // Has to be built after the ScreenFixture, so that the copies hold the tables as the started
    // game left them; Character() needs the hero row from there. The reached levels are saved but
    // not cleared, so a test that depends on them sets them itself.
    Tables()
        : _info(CharacterInfoConfig::characterInfoMap), _stats(CharacterLevelPropertyConfig::characterPropertyDic),
          _levels(CharacterLevelManager::characterLevelMap), _bought(CharacterLevelManager::isCharBuyMap),
          _reached(LevelManager::diffLevelDic) {
        CharacterInfoConfig::characterInfoMap.clear();
        CharacterLevelPropertyConfig::characterPropertyDic.clear();
        CharacterLevelManager::characterLevelMap.clear();
        CharacterLevelManager::isCharBuyMap.clear();
    }
    // Whole maps are assigned back, which also drops the rows a test added.
    ~Tables() {
        CharacterInfoConfig::characterInfoMap = _info;
        CharacterLevelPropertyConfig::characterPropertyDic = _stats;
        CharacterLevelManager::characterLevelMap = _levels;
        CharacterLevelManager::isCharBuyMap = _bought;
        LevelManager::diffLevelDic = _reached;
    }
    // A row of the fixture table, on the look of the shipped hero row.
    std::shared_ptr<CharacterInfoConfig> Character(int type, int unlockLevel = 0) const {
        // Looked up in the saved copy, because the live map is empty by now. The copy keeps the
        // hero's name too, so fixture characters are told apart by type and not by name.
        const CharacterInfoConfig *hero = _info.Find(100);
        auto row = hero ? std::make_shared<CharacterInfoConfig>(*hero) : std::make_shared<CharacterInfoConfig>();
        row->type = type;
        row->unlockLevel = unlockLevel;
        // Without skills by default; a test that needs one sets its id before Add().
        row->skill1 = row->skill2 = row->specialSkill = 0;
        return row;
    }
    // The row with these levels; the character stands at `at`.
    std::shared_ptr<CharacterInfoConfig> Add(std::shared_ptr<CharacterInfoConfig> row, const std::vector<Level> &levels,
                                             int at = 1) {
        // Puts the character into the live tables. Level rows already there and not in `levels`
        // stay, so a second Add() with fewer levels does not shorten the character's table.
        CharacterInfoConfig::characterInfoMap.Insert(row->type, row);
        for (const Level &l : levels)
            CharacterLevelPropertyConfig::characterPropertyDic[row->type][l.level] = Stats(row->type, l);
        CharacterLevelManager::characterLevelMap[row->type] = at;
        // A negative unlock level marks a character sold for diamonds, -300 meaning a price of
        // 300. It starts as not bought, so a test that wants it bought sets that after this call.
        if (row->unlockLevel < 0)
            CharacterLevelManager::isCharBuyMap[row->type] = false;
        return row;
    }

private:
    ConfigRowMap<CharacterInfoConfig> _info;
    std::map<int, std::map<int, std::shared_ptr<CharacterLevelPropertyConfig>>> _stats;
    std::map<int, int> _levels;
    std::map<int, bool> _bought;
    std::map<int, int> _reached;
};

// Level 3 is the last, and both upgrades cost the default 100 gold and 10 medals.
const std::vector<Level> kThreeLevels = {{1}, {2}, {3}};

// Sets all three currencies, so leaving out the diamonds empties them. The medal kind has the same
// number as the character type. The function is void because ASSERT_ macros need that, and a
// failed one leaves this function, not the calling test.
void Purse(int gold, int medals, int type, int diamonds = 0) {
    CoinManager &coins = CoinManager::GetInstance();
    const auto kind = static_cast<XunzhangType>(type);
    ASSERT_TRUE(coins.SetCoin(CoinType::jinbi, gold));
    ASSERT_TRUE(coins.SetCoin(CoinType::zuanshi, diamonds));
    // Setting medals adds them, so the held ones go first.
    ASSERT_TRUE(coins.UseXunzhang(kind, coins.GetXunzhang(kind)));
    ASSERT_TRUE(coins.SetXunzhang(kind, medals));
}

// Presses the action button as a tap does (false when it is not interactable).
bool PressAction(CharView &view) {
    // Calls the action directly, without a hit test, so an open tip over the button does not
    // matter. True means that the action ran, not that it upgraded or bought anything.
    HButton *button = view.upgradeBtn.Get();
    if (!button || !button->interactable || !button->onClickAction)
        return false;
    button->onClickAction(button);
    return true;
}

// Asks for the whole hierarchy, so a hidden parent counts as hidden, and so does null. RowShown
// below looks at the row's own flag alone, whatever the panels above it do.
bool Shown(const engine::Component *c) {
    return c && c->gameObject()->activeInHierarchy();
}

bool RowShown(const engine::Text *t) {
    return t && t->transform()->parent()->gameObject()->activeSelf();
}

class CharViewTest : public ::testing::Test {
protected:
    CharViewTest() : s("English"), rec(s.bus(), kNames) {}
    // Forgets what the opening itself sent, so the recorder holds just what the test causes
    // afterwards. Can return null.
    CharView *Open() {
        s.Send(G::OpenCharView);
        s.Step(2);
        rec.entries.clear();
        return s.Bound<CharView>("CharViewAction");
    }

    // The order of these three matters: the recorder needs the bus of `s`, and `tables` must copy
    // after the game has started and restore before it goes away.
    test::ScreenFixture s;
    test::BusRecorder rec;
    Tables tables;
};

// Each row shows one character in one state and reads what the screen shows.
TEST_F(CharViewTest, SelectShowsLevelStatsMedalsAndGold) {
    // An optional left unset is not checked, so a row names just the texts it is about. The rows
    // use designated initialisers, which must follow the order of these fields.
    struct Row {
        const char *name;
        int isMagic = 0;
        int at = 1;                // the level the character stands at (3 is the last)
        int gold = 50, cost = 100; // cost: the gold the current level costs
        int medals = 4, costCard = 10;
        int speedId = 8;
        std::optional<bool> magicShown = std::nullopt;
        std::optional<std::string> medalText = std::nullopt;
        std::optional<float> bar = std::nullopt;
        std::optional<std::string> goldText = std::nullopt;
        std::optional<std::string> speed = std::nullopt;
    };
    const Row rows[] = {
        {.name = "magic for isMagic 1", .isMagic = 1, .magicShown = true},
        {.name = "physical for isMagic 0", .isMagic = 0, .magicShown = false},
        {.name = "physical for isMagic 2", .isMagic = 2, .magicShown = false},
        {.name = "medals toward the next level", .medalText = "4/10", .bar = 0.4f},
        {.name = "last level: full bar, no medal text", .at = 3, .medalText = "", .bar = 1.0f},
        {.name = "a level costing no medals: full bar", .costCard = 0, .medalText = "4/0", .bar = 1.0f},
        {.name = "gold short is red", .gold = 50, .cost = 100, .goldText = "<color=red>50</color> / 100"},
        {.name = "both below 100000", .gold = 99999, .cost = 99999, .goldText = "99999 / 99999"},
        {.name = "gold of 100000", .gold = 100000, .cost = 5, .goldText = "100000/5"},
        {.name = "cost of 100000, short", .gold = 7, .cost = 100000, .goldText = "<color=red>7</color>/100000"},
        {.name = "speed id 9 at level 12", .at = 12, .speedId = 9, .speed = "16"},
        {.name = "speed id 8 at level 12", .at = 12, .speedId = 8, .speed = "11"},
        {.name = "other speed id at level 12", .at = 12, .speedId = 7, .speed = "6"},
    };
    // Opened while the character table is still empty. The characters go straight to Select(), so
    // no roster button takes part.
    CharView *view = Open();
    ASSERT_NE(view, nullptr);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto info = tables.Character(200);
        info->attackSpeedTranslateID = row.speedId;
        std::vector<Level> levels;
        // Level 12 gets a level 13 above it, so it is not the last one. Add() does not remove
        // levels, so character 200 keeps all 13 from then on; a row that needs level 3 to be the
        // last has to stand before these.
        const int last = row.at == 12 ? 13 : 3;
        // The levels of a row share the same costs and isMagic, so the expected texts do not
        // depend on which level's row a cost is read from.
        for (int l = 1; l <= last; ++l)
            levels.push_back({l, row.cost, row.costCard, row.isMagic});
        tables.Add(info, levels, row.at);
        // Must come before Select(), whose texts are compared with this gold and these medals.
        Purse(row.gold, row.medals, 200);
        view->Select(info);
        if (row.magicShown) {
            EXPECT_EQ(RowShown(view->magicText.Get()), *row.magicShown);
            EXPECT_EQ(RowShown(view->physicText.Get()), !*row.magicShown);
            // The numbers come from Stats(): at level 1 the magic row reads 71 and the physical
            // row 51.
            EXPECT_EQ(*row.magicShown ? view->magicText->text : view->physicText->text,
                      std::to_string(*row.magicShown ? 70 + row.at : 50 + row.at));
        }
        if (row.medalText) {
            EXPECT_EQ(view->xunzhangText->text, *row.medalText);
        }
        if (row.bar) {
            // The bar is the share of medals held: 4 of 10 gives 0.4. The last level and a medal
            // cost of 0 have no share to work out and expect a full bar.
            EXPECT_FLOAT_EQ(view->slider->value, *row.bar);
        }
        if (row.goldText) {
            // The spaces around the slash go as soon as either number reaches 100000: "99999 /
            // 99999" but "100000/5". Red marks the held gold when it is below the cost, and equal
            // amounts are not short.
            EXPECT_EQ(view->needJinbiText->text, *row.goldText);
        }
        if (row.speed) {
            EXPECT_EQ(view->attackSpeedText->text, *row.speed);
        }
        EXPECT_EQ(view->critText->text, "7%");
        EXPECT_EQ(view->levelText->text, std::to_string(row.at));
        EXPECT_EQ(view->hpText->text, std::to_string(1000 + row.at));
    }
    // A row without a large picture keeps the one shown before.
    const std::string before = view->bigImage->sprite;
    auto bare = tables.Character(300);
    bare->bigimage.clear();
    tables.Add(bare, kThreeLevels);
    view->Select(bare);
    EXPECT_EQ(view->bigImage->sprite, before);
    // Without this the comparison above would also hold if neither selection had set a picture.
    EXPECT_FALSE(before.empty());
}

// Mended: skill id 0 and an id without a file hide that skill's button and lock and leave no
// press; a character without its level's stats row shows empty stats and a dead action button.
// The screen opens, and each fault is logged once.
TEST_F(CharViewTest, MissingSkillsAndStatsRowsAreShownEmptyAndLoggedOnce) {
    // One skill of each kind: no id, an id without a file, and one with a record. They are set
    // before Add() and Open(), because the checks read the screen as it opens, with no Select() in
    // between.
    auto skills = tables.Character(100);
    skills->skill1 = 0;
    skills->skill2 = 987654;
    skills->specialSkill = 1001;
    tables.Add(skills, kThreeLevels);
    // Stands at level 4 with rows for levels 1 and 2 alone, so the lookup of its stats finds
    // nothing.
    auto noRow = tables.Add(tables.Character(200), {{1}, {2}}, 4);
    // Starts before the opening, since the missing skill file is logged while the screen opens.
    engine::LogCapture log;
    CharView *view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(log.CountContaining("skill/987654"), 1);
    for (const auto *button : {&view->skill1Btn, &view->skill2Btn}) {
        EXPECT_FALSE(Shown(button->Get()));
        // Hiding is not enough: an action left from another character could still be called, so it
        // must be empty too.
        EXPECT_FALSE((*button)->onClickAction);
    }
    for (const auto *lock : {&view->skill1LockImage, &view->skill2LockImage})
        EXPECT_FALSE(Shown(lock->Get()));
    EXPECT_TRUE(Shown(view->skill3Btn.Get())) << "a skill with a record stays";
    EXPECT_TRUE(view->skill3Btn->onClickAction);

    view->Select(noRow);
    // Counted after Select(), and exactly once: the several empty texts of this one fault must not
    // log a line each.
    EXPECT_EQ(log.CountContaining("character 200 has no stats row for level 4"), 1);
    EXPECT_EQ(view->hpText->text, "");
    EXPECT_EQ(view->needJinbiText->text, "");
    EXPECT_FALSE(view->upgradeBtn->interactable);
    EXPECT_FALSE(PressAction(*view));
}

// The action button by availability, before and after a restart (the progress read back from
// the store): buy with the price, locked, or upgrade.
TEST_F(CharViewTest, ActionButtonFollowsTheOneAvailabilityRule) {
    // The three faces of the button exclude one another, so each check below also proves that the
    // other two are hidden.
    enum class Shows { buy, locked, upgrade };
    struct Row {
        const char *name;
        int type;
        int unlockLevel;
        bool bought;
        int reached; // levels cleared at difficulty 0
        Shows shows;
    };
    // The availability rule counts a level as reached once cleared, so unlock level 3 opens at 3.
    const Row rows[] = {
        {"diamond character, not bought", 102, -300, false, 0, Shows::buy},
        {"diamond character, bought", 102, -300, true, 0, Shows::upgrade},
        {"unlock level 3, 2 cleared", 201, 3, false, 2, Shows::locked},
        {"unlock level 3, 3 cleared", 301, 3, false, 3, Shows::upgrade},
        {"unlock level 3, 4 cleared", 401, 3, false, 4, Shows::upgrade},
        {"unlock level 0, nothing cleared", 501, 0, false, 0, Shows::upgrade},
    };
    CharView *view = Open();
    ASSERT_NE(view, nullptr);
    MyGameManager *game = Main::GetGameManager();
    ASSERT_NE(game, nullptr);
    engine::SettingsStore &store = s.game.engine().settings();
    for (const Row &row : rows) {
        // The first pass writes the progress into the live maps. The second writes it to the store
        // and has the managers load it, so both routes have to lead to the same button.
        for (bool restart : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (restart ? ", after a restart" : ""));
            // Add() resets a diamond character to not bought, so it has to run before the progress
            // is set.
            auto info = tables.Add(tables.Character(row.type, row.unlockLevel), kThreeLevels);
            if (restart) {
                ASSERT_TRUE(store.SetInt(SettingsKeys::LevelNumber(0), row.reached));
                ASSERT_TRUE(store.SetInt(SettingsKeys::CharacterBuy(row.type), row.bought ? 1 : 0));
                // The stored values count only once both managers have read them: the first
                // supplies the cleared levels, the second the purchases.
                game->levelManager().OnInit();
                game->characterLevelManager().OnInit();
            } else {
                LevelManager::diffLevelDic[0] = row.reached;
                if (row.unlockLevel < 0)
                    CharacterLevelManager::isCharBuyMap[row.type] = row.bought;
            }
            view->Select(info);
            EXPECT_EQ(Shown(view->buyZuanshiIcon.Get()), row.shows == Shows::buy);
            EXPECT_EQ(Shown(view->buyText.Get()), row.shows == Shows::buy);
            EXPECT_EQ(Shown(view->lockImage.Get()), row.shows == Shows::locked);
            EXPECT_EQ(Shown(view->upgradeText.Get()), row.shows == Shows::upgrade);
            // Locked is the one dead state. A character that can be bought keeps a live button,
            // whatever diamonds are held.
            EXPECT_EQ(view->upgradeBtn->interactable, row.shows != Shows::locked);
            if (row.shows == Shows::buy) {
                // The price is the unlock level without its sign: -300 shows as "300".
                EXPECT_EQ(view->buyText->text, "300");
            }
            if (row.shows == Shows::upgrade) {
                EXPECT_EQ(view->upgradeText->text, Tr(84));
                EXPECT_EQ(view->upgradeText->fontSize, 36);
            }
        }
    }
}

// The upgrade label is set smaller in Japanese, whose label is the longest.
TEST_F(CharViewTest, UpgradeLabelSizeByLanguage) {
    auto info = tables.Add(tables.Character(300), kThreeLevels);
    CharView *view = Open();
    ASSERT_NE(view, nullptr);
    // The language is a static that outlives the test, so it is put back at the end.
    const LanguageType saved = LanguageManager::Language;
    for (const auto &[language, size] : {std::pair{LanguageType::japanese, 30}, std::pair{LanguageType::english, 36}}) {
        LanguageManager::Language = language;
        // Selecting the same character again must still refresh the label, and English after
        // Japanese must bring the larger size back.
        view->Select(info);
        EXPECT_EQ(view->upgradeText->fontSize, size) << static_cast<int>(language);
    }
    LanguageManager::Language = saved;
}

// Each upgrade result: what it spends, the tip it opens, the hints it sends and whether it
// reports the strengthen task.
TEST(CharViewResultTest, UpgradeResultsSpendOpenTipsAndReport) {
    // The title doubles as the sign that a tip opens: with none set the tip must stay closed, and
    // the ids after it are not looked at. The numbers are translation ids, compared through Tr().
    struct Row {
        const char *name;
        int at, gold, medals;
        int levelAfter;
        std::optional<int> title = std::nullopt, content = std::nullopt, label = std::nullopt;
        bool goldIcons = false, medalIcons = false;
        std::vector<int> hints = {};
        bool reported = false;
    };
    // Level 1 leaves for 100 gold, level 2, the last, is reached with 10 medals.
    const Row rows[] = {
        {.name = "0: upgraded", .at = 1, .gold = 150, .medals = 12, .levelAfter = 2, .reported = true},
        {.name = "1: gold short",
         .at = 1,
         .gold = 99,
         .medals = 12,
         .levelAfter = 1,
         .title = 1005,
         .content = 1008,
         .label = 1016,
         .goldIcons = true},
        {.name = "3: medals short",
         .at = 1,
         .gold = 150,
         .medals = 9,
         .levelAfter = 1,
         .title = 1006,
         .content = 1009,
         .label = 1015,
         .medalIcons = true},
        {.name = "3: medals and gold short",
         .at = 1,
         .gold = 0,
         .medals = 0,
         .levelAfter = 1,
         .title = 1006,
         .content = 1009,
         .label = 1015,
         .medalIcons = true},
        {.name = "2: last level", .at = 2, .gold = 150, .medals = 12, .levelAfter = 2, .hints = {12, 1019}},
    };
    // The order of the checks shows in the row short of both: with no gold and no medals the medal
    // tip opens, so medals are judged before gold.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new game for each row, as a press changes the level, the purse and the task. The
        // tables come after it, so they copy what this game loaded and are restored before it
        // ends.
        test::ScreenFixture t("English");
        test::BusRecorder hints(t.bus(), {G::ShowHintTip});
        Tables fixture;
        auto info = fixture.Add(fixture.Character(300), {{1}, {2}}, row.at);
        std::vector<std::unique_ptr<BaseTaskModel>> tasks;
        auto strengthen = std::make_unique<StrengthenTaskModel>();
        strengthen->id = 9001;
        // The task manager takes ownership here, so the task is found again by its id further
        // down.
        tasks.push_back(std::move(strengthen));
        ASSERT_NE(Main::GetTaskManager(), nullptr);
        Main::GetTaskManager()->Load(std::move(tasks));
        // Filled before the screen opens, so the opening already shows this purse and no Select()
        // is needed before the press.
        Purse(row.gold, row.medals, 300);
        t.Send(G::OpenCharView);
        t.Step(2);
        CharView *view = t.Bound<CharView>("CharViewAction");
        ASSERT_NE(view, nullptr);
        // The fixture's one character: at its last level, the strengthen task finishes when asked.
        ASSERT_TRUE(PressAction(*view));
        EXPECT_EQ(Main::GetGameManager()->GetLevel(300), row.levelAfter);
        // A changed level is what tells success. The first row then leaves 150 - 100 = 50 gold and
        // 12 - 10 = 2 medals, and the others must leave the purse untouched.
        const bool spent = row.levelAfter != row.at;
        EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::jinbi), spent ? row.gold - 100 : row.gold);
        EXPECT_EQ(CoinManager::GetInstance().GetXunzhang(XunzhangType(300)), spent ? row.medals - 10 : row.medals);
        EXPECT_EQ(view->tipShown(), row.title.has_value());
        if (row.title) {
            EXPECT_EQ(view->tipName->text, Tr(*row.title));
            EXPECT_EQ(view->tipContent->text, Tr(*row.content));
            // The label is reached as the button's first child, the same place the template
            // contract asks for it.
            EXPECT_EQ(view->toShopViewBtn->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text,
                      Tr(*row.label));
            // The gold and medal icons are separate lists, and a tip shows one of them. The sprite
            // is checked just for the list shown.
            for (const auto &icon : view->tipJinbiList) {
                EXPECT_EQ(Shown(icon.Get()), row.goldIcons);
                if (row.goldIcons) {
                    EXPECT_EQ(icon->sprite, CharView::kGoldIcon);
                }
            }
            for (const auto &icon : view->tipXunzhangList) {
                EXPECT_EQ(Shown(icon.Get()), row.medalIcons);
                if (row.medalIcons) {
                    EXPECT_EQ(icon->sprite, info->xunzhangicon);
                }
            }
        }
        std::vector<std::string> said;
        // A hint whose first entry is not a string is read as empty, so it fails the comparison
        // instead of stopping the test.
        for (const auto &e : hints.entries)
            said.push_back(e.data.Read<std::string>(0) ? *e.data.Read<std::string>(0) : "");
        std::vector<std::string> expected;
        for (int id : row.hints)
            expected.push_back(Tr(id));
        // Order and number count: at the last level the two hints come as 12, then 1019, and the
        // other rows must say nothing.
        EXPECT_EQ(said, expected);
        const BaseTaskItem *task = Main::GetTaskManager()->Find(9001);
        ASSERT_NE(task, nullptr);
        // In the last-level row the character already meets the task's condition, so an unfinished
        // task there proves that nothing was reported.
        EXPECT_EQ(task->taskFinishType == TaskFinishType::Finish, row.reported);
    }
}

// A purchase: short of diamonds opens the diamond tip; bought, the price is spent and the
// button turns into the upgrade button.
TEST_F(CharViewTest, BuyOpensTheDiamondTipOrBuys) {
    auto info = tables.Add(tables.Character(102, -300), kThreeLevels);
    CharView *view = Open();
    ASSERT_NE(view, nullptr);
    // One diamond short of the price of 300.
    Purse(0, 0, 102, 299);
    view->Select(info);
    ASSERT_TRUE(PressAction(*view));
    EXPECT_TRUE(view->tipShown());
    EXPECT_EQ(view->tipName->text, Tr(1010));
    EXPECT_EQ(view->tipContent->text, Tr(1013));
    // The diamond tip has no icons of its own: it reuses the gold ones with another sprite, so the
    // sprite must be set whenever a tip opens.
    for (const auto &icon : view->tipJinbiList)
        EXPECT_EQ(icon->sprite, CharView::kDiamondIcon);
    for (const auto &icon : view->tipXunzhangList)
        EXPECT_FALSE(Shown(icon.Get()));
    EXPECT_FALSE(CharacterLevelManager::isBuy(102));

    view->CloseTips();
    // 301 diamonds against a price of 300 leave 1. There is no Select() after this, so the press
    // has to read the purse afresh and turn the button over by itself.
    Purse(0, 0, 102, 301);
    ASSERT_TRUE(PressAction(*view));
    EXPECT_FALSE(view->tipShown());
    EXPECT_TRUE(CharacterLevelManager::isBuy(102));
    EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::zuanshi), 1);
    EXPECT_TRUE(Shown(view->upgradeText.Get()));
    EXPECT_FALSE(Shown(view->buyText.Get()));
    EXPECT_EQ(view->upgradeText->text, Tr(84));
}

// After a success the action button rests for one second; closing the screen ends the rest.
TEST_F(CharViewTest, OneSecondGuardAfterASuccess) {
    // Five levels leave room for the three upgrades below, from 1 to 4, and the purse covers their
    // 300 gold and 30 medals. A refused press can therefore come from the rest alone.
    auto info = tables.Add(tables.Character(300), {{1}, {2}, {3}, {4}, {5}});
    Purse(10000, 100, 300);
    CharView *view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PressAction(*view));
    ASSERT_EQ(Main::GetGameManager()->GetLevel(300), 2);
    s.Seconds(0.5f);
    // The result is not checked, since the rest may refuse the press at the button or inside the
    // action. The level is what decides.
    PressAction(*view);
    EXPECT_EQ(Main::GetGameManager()->GetLevel(300), 2) << "ignored at 0.5 s";
    s.Seconds(0.5f);
    PressAction(*view);
    EXPECT_EQ(Main::GetGameManager()->GetLevel(300), 3) << "counts at 1.0 s";

    // Closes right after the second upgrade, while its rest has just begun.
    s.Send(G::CloseCharView);
    s.Step();
    EXPECT_FALSE(view->waitUpgrade());
    // Half a second and the few steps of opening stay below the one-second rest, so a press that
    // counts here shows that the closing ended it.
    s.Seconds(0.5f);
    view = Open();
    ASSERT_NE(view, nullptr);
    PressAction(*view);
    EXPECT_EQ(Main::GetGameManager()->GetLevel(300), 4) << "the rest ends with the screen";
}

// The tip's shop button leaves for the shop; the shop's back button returns to this screen with
// the tip closed and the same character shown.
TEST_F(CharViewTest, TipToShopAndBack) {
    // A second character in the roster, so that coming back to 200 shows a kept selection and not
    // the sole choice.
    tables.Add(tables.Character(100), kThreeLevels);
    auto shooter = tables.Add(tables.Character(200), kThreeLevels);
    // Medals enough and no gold, so the press opens the gold tip.
    Purse(0, 100, 200);
    CharView *view = Open();
    ASSERT_NE(view, nullptr);
    view->Select(shooter);
    ASSERT_TRUE(PressAction(*view));
    ASSERT_TRUE(view->tipShown());
    ASSERT_TRUE(s.Click("CharView/Tip/Box/ToShopBtn"));
    s.Step(2);
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"CloseCharView", "OpenShopView"}));
    // The size is checked before indexing, so a missing message fails the assertion below and does
    // not read past the end.
    const int *source = rec.entries.size() == 2 ? rec.entries[1].data.Read<int>(0) : nullptr;
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(*source, 1);
    // Cleared so that the way back is compared on its own.
    rec.entries.clear();
    s.Seconds(0.5f);
    ASSERT_TRUE(s.Click("ShopView/Board/OkBtn"));
    s.Step(2);
    // CloseCharTips comes after the opening, so the tip is closed on the screen that has just come
    // back.
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{"CloseShopView", "OpenCharView", "CloseCharTips"}));
    // Bound again, because the way through the shop need not leave the old pointer valid.
    view = s.Bound<CharView>("CharViewAction");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->tipShown());
    ASSERT_NE(view->currentConfig(), nullptr);
    EXPECT_EQ(view->currentConfig()->type, 200);
}

// The success flash lights the picture and the action button only: another image on the same
// sprite keeps its brightness.
TEST_F(CharViewTest, FlashLightsOnlyThePictureAndTheActionButton) {
    tables.Add(tables.Character(300), kThreeLevels);
    Purse(10000, 100, 300);
    CharView *view = Open();
    ASSERT_NE(view, nullptr);
    // Same parent and same sprite, so the twin differs from the picture just in being another
    // component. If the flash wrote to a material shared through the sprite, the twin would light
    // up as well.
    engine::GameObject *twin = s.game.scene().CreateObject("Twin", view->bigImage->transform()->parent());
    auto *other = twin->AddComponent<engine::Image>();
    other->sprite = view->bigImage->sprite;
    auto *button = view->upgradeBtn->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(PressAction(*view));
    // The brightness has to be read while the flash is running, 0.3 s after the press.
    s.Seconds(0.3f);
    EXPECT_GT(view->bigImage->material().GetFloat("_Bright", 1.0f), 1.0f);
    EXPECT_GT(button->material().GetFloat("_Bright", 1.0f), 1.0f);
    // An image the flash never touched reads 1.0, either as its value or as the default passed
    // here, so an exact comparison is enough.
    EXPECT_EQ(other->material().GetFloat("_Bright", 1.0f), 1.0f);
}

} // namespace

namespace {

// Each roster button is named after its character, so a path reaches it and a click selects it.
TEST(CharViewScreenTest, RosterButtonsAreFoundByCharacterName) {
    test::ScreenFixture t("English");
    t.Send(G::OpenCharView);
    t.Step(2);
    CharView *view = t.Bound<CharView>("CharViewAction");
    ASSERT_NE(view, nullptr);
    // No fixture tables here: the loop runs over the shipped characters. The path is built from
    // the name alone, so two characters with one name would lead to the same button and fail on
    // the type.
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap) {
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(row->name);
        const std::string path = "CharView/Board/Roster/Content/" + row->name;
        ASSERT_NE(t.Find(path), nullptr);
        ASSERT_TRUE(t.Click(path));
        ASSERT_NE(view->currentConfig(), nullptr);
        EXPECT_EQ(view->currentConfig()->type, type);
        // The highlighted button must be the one at the path, so the selection and the shown
        // character cannot drift apart.
        EXPECT_EQ(view->selectItem(), t.Find(path)->GetComponent<HButton>());
    }
}

// The first opening's scroll clamp, in the same frame as the opening (as after a tap on the home
// map's button, before any layout pass), leaves the roster at its top with the first row inside
// the frame.
TEST(CharViewScreenTest, RosterOpensAtItsTopWhenTheClampRunsInTheOpeningFrame) {
    test::ScreenFixture t("English");
    t.Send(G::OpenCharView);
    // No step in between: the roster must already exist when Send() returns, which is what lets
    // the clamp run in the opening frame.
    engine::GameObject *roster = t.Find("CharView/Board/Roster");
    ASSERT_NE(roster, nullptr);
    auto *scroll = roster->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Called by hand to run the clamp ahead of the first layout, when the content has not been
    // laid out yet. An offset it set now would still be there after the steps below.
    scroll->LateUpdate();
    t.Step(2);
    engine::RectTransform *content = scroll->content.Get();
    ASSERT_NE(content, nullptr);
    // An offset of 0 is the top of the list.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    CharView *view = t.Bound<CharView>("CharViewAction");
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->itemList.empty());
    auto *first = engine::RectTransform::Of(view->itemList[0]->transform());
    auto *frame = engine::RectTransform::Of(roster->transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(frame, nullptr);
    // Corner 1 is taken as the top edge and corner 0 as the bottom edge, so the two checks below
    // keep the first button inside the frame from above and from below.
    engine::Vector3 f[4], r[4];
    frame->GetWorldCorners(f);
    first->GetWorldCorners(r);
    EXPECT_LE(r[1].y, f[1].y);
    EXPECT_GE(r[0].y, f[0].y);
}

// The screen as drawn on the shipped tables: the first roster button enlarged, then the pressed
// one instead; a magic character with a skill description (Chinese) and a physical character
// with the gold tip (English).
TEST(CharViewScreenTest, RosterEnlargementAndScreenshots) {
    for (const char *language : {"ChineseSimplified", "English"}) {
        SCOPED_TRACE(language);
        test::ScreenFixture t(language);
        t.Send(G::OpenCharView);
        t.Step(2);
        CharView *view = t.Bound<CharView>("CharViewAction");
        ASSERT_NE(view, nullptr);
        // One button for each character, in the order of the map. The search below relies on that
        // to turn a character type into an index.
        ASSERT_EQ(view->itemList.size(), CharacterInfoConfig::characterInfoMap.size());
        const bool chinese = std::string(language) == "ChineseSimplified";
        // Character 300 is the magic one and 200 the physical one in the shipped tables; the
        // checks on the stat rows below fail if that changes.
        const int type = chinese ? 300 : 200;
        size_t index = 0;
        std::shared_ptr<const CharacterInfoConfig> shown;
        for (const auto &[rowType, row] : CharacterInfoConfig::characterInfoMap) {
            if (rowType == type) {
                shown = row;
                break;
            }
            ++index;
        }
        // Also catches a type that is not in the table: the loop then ends with the index at the
        // size of the map, and `shown` stays null.
        ASSERT_LT(index, view->itemList.size());
        HButton *item = view->itemList[index]->GetComponent<HButton>();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(view->selectItem(), nullptr);
        // Opening selects the first button, which gives the scale check below something to shrink
        // back.
        EXPECT_EQ(view->selectItem(), view->itemList[0]->GetComponent<HButton>());
        item->onClickAction(item);
        EXPECT_EQ(view->selectItem(), item);
        // The pressed button grows to 1.25 and the first one returns to 1.0, so two buttons are
        // never enlarged together.
        EXPECT_FLOAT_EQ(item->transform()->localScale().x, 1.25f);
        EXPECT_FLOAT_EQ(view->itemList[0]->transform()->localScale().x, 1.0f);
        ASSERT_NE(view->currentConfig(), nullptr);
        EXPECT_EQ(view->currentConfig()->type, type);
        if (chinese) {
            EXPECT_TRUE(RowShown(view->magicText.Get()));
            HButton *skill = view->skill3Btn.Get();
            // Opens the skill description for the picture. It is no condition of the test, so a
            // character without this skill is passed over.
            if (skill && skill->onClickAction)
                skill->onClickAction(skill);
        } else {
            EXPECT_TRUE(RowShown(view->physicText.Get()));
            // Plenty of medals and no gold, so the press can end in no other tip than the gold
            // one.
            Purse(0, 1000, type);
            view->Select(shown);
            ASSERT_TRUE(PressAction(*view));
            EXPECT_TRUE(view->tipShown());
        }
        // Lets the description or the tip finish opening before the picture is taken.
        t.Seconds(1.0f);
        t.Screenshot(chinese ? "character_zh.png" : "character_en.png");
    }
}

} // namespace
