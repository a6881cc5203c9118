#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/manager/EntityManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/SkillDataReadHelper.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"
#include "support/StoreFiles.h"
#include "support/TestEngine.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/meta/CharacterBaikeItem.h"
#include "ui/screens/meta/CharacterBaikeView.h"
#include "ui/screens/meta/EnemyBaikeItem.h"
#include "ui/screens/meta/EnemyBaikePageItem.h"
#include "ui/screens/meta/EnemyBaikeView.h"

namespace {

using G = GlobalUIVariables;
using test::ScreenFixture;

constexpr const char *kEnemyPanel = "EnemyBaikeView/Panel/";
constexpr const char *kCharacterPanel = "CharacterBaikeView/Panel/";

// The enemy pages the test sets in place of the shipped ones, restored when it ends.
class EnemyPages {
public:
    explicit EnemyPages(const std::vector<std::shared_ptr<EnemyLevelPropertyConfig>> &rows)
        : _saved(EnemyLevelPropertyConfig::sceneMap) {
        EnemyLevelPropertyConfig::sceneMap.clear();
        for (const auto &row : rows)
            EnemyLevelPropertyConfig::sceneMap[row->scenetype].push_back(row);
    }
    ~EnemyPages() { EnemyLevelPropertyConfig::sceneMap = _saved; }

private:
    std::map<int, std::vector<std::shared_ptr<EnemyLevelPropertyConfig>>> _saved;
};

// The character rows the test sets in place of the shipped ones, restored when it ends.
class CharacterRows {
public:
    explicit CharacterRows(const std::vector<std::shared_ptr<CharacterInfoConfig>> &rows)
        : _saved(CharacterInfoConfig::characterInfoMap) {
        CharacterInfoConfig::characterInfoMap.clear();
        for (const auto &row : rows)
            CharacterInfoConfig::characterInfoMap.Insert(row->type, row);
    }
    ~CharacterRows() { CharacterInfoConfig::characterInfoMap = _saved; }

private:
    ConfigRowMap<CharacterInfoConfig> _saved;
};

std::shared_ptr<EnemyLevelPropertyConfig> Enemy(int page, const std::string &name, bool withIcon = true) {
    auto row = std::make_shared<EnemyLevelPropertyConfig>();
    row->scenetype = page;
    row->name = name;
    row->nameTranslateID = 6001;
    row->icon = withIcon ? "Tex/UI/Enemy/icon/goblin_scout" : "";
    row->charactericon = "Character/EnemyShow/goblin_scout";
    return row;
}

std::shared_ptr<CharacterInfoConfig> Character(int type, int special, int skill1, int skill2) {
    auto row = std::make_shared<CharacterInfoConfig>(*CharacterInfoConfig::GetCharacterInfoConfig(100));
    row->type = type;
    row->specialSkill = special;
    row->skill1 = skill1;
    row->skill2 = skill2;
    return row;
}

// The registered entities whose holder hangs under the transform.
int PicturesUnder(const engine::Transform *icon) {
    int count = 0;
    for (BaseEntity *entity : Main::GetEntityManager()->Entities())
        count += icon && entity->transform()->parent() == icon;
    return count;
}

// The names of the enemies the page's slots show, in slot order; "-" for a hidden slot.
std::vector<std::string> SlotNames(const EnemyBaikeView &view) {
    std::vector<std::string> names;
    for (const auto &slot : view.enemyBaikeItemList) {
        const EnemyBaikeItem *s = slot.Get();
        names.push_back(s && s->gameObject()->activeInHierarchy() && s->characterInfo ? s->characterInfo->name : "-");
    }
    return names;
}

EnemyBaikeView *OpenEnemies(ScreenFixture &t) {
    t.Send(G::OpenEnemyBaikeView);
    t.Step();
    return t.Bound<EnemyBaikeView>("EnemyBaikeViewAction");
}

CharacterBaikeView *OpenCharacters(ScreenFixture &t) {
    t.Send(G::OpenCharacterBaikeView);
    t.Step();
    return t.Bound<CharacterBaikeView>("CharacterBaikeViewAction");
}

// The page walk over one table: pages 1 to 4 hold enemies, page 5 none.
TEST(EnemyBaikeViewTest, PageButtonsAndTabsWalkThePages) {
    ScreenFixture t;
    EnemyPages pages({Enemy(1, "a1"), Enemy(1, "a2"), Enemy(2, "b1"), Enemy(3, "c1"), Enemy(4, "d1")});
    struct Row {
        const char *name;
        std::vector<std::string> presses; // "last", "next" or a tab number
        int page;
        bool lastMark, nextMark;
        std::string firstSlot; // "-" for none
    };
    const std::vector<Row> rows = {
        {"the opening shows page 1", {}, 1, true, false, "a1"},
        {"previous on page 1 stays", {"last"}, 1, true, false, "a1"},
        {"next twice", {"next", "next"}, 3, false, false, "c1"},
        {"tab 3", {"3"}, 3, false, false, "c1"},
        {"next on page 5 stays", {"5", "next"}, 5, false, true, "-"},
        {"back from the empty page", {"5", "last"}, 4, false, false, "d1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EnemyBaikeView *view = OpenEnemies(t);
        ASSERT_NE(view, nullptr);
        for (const std::string &press : row.presses) {
            if (press == "last" || press == "next")
                ASSERT_TRUE(t.Click(std::string(kEnemyPanel) + (press == "last" ? "LastPageBtn" : "NextPageBtn")));
            else
                ASSERT_TRUE(t.Click(std::string(kEnemyPanel) + "Tabs/Tab" + press));
            t.Step();
        }
        EXPECT_EQ(view->page(), row.page);
        for (int tab = 1; tab <= 5; ++tab)
            EXPECT_EQ(t.ActiveAt(std::string(kEnemyPanel) + "Tabs/Tab" + std::to_string(tab) + "/Select"),
                      tab == row.page)
                << "tab " << tab;
        EXPECT_EQ(t.ActiveAt(std::string(kEnemyPanel) + "LastPageBtn/Null"), row.lastMark);
        EXPECT_EQ(t.ActiveAt(std::string(kEnemyPanel) + "NextPageBtn/Null"), row.nextMark);
        EXPECT_EQ(SlotNames(*view).front(), row.firstSlot);
        const bool empty = row.firstSlot == "-";
        EXPECT_EQ(PicturesUnder(view->icon.Get()), empty ? 0 : 1);
        if (empty) {
            EXPECT_EQ(t.TextAt(std::string(kEnemyPanel) + "Info/Name"), "");
        }
        t.Send(G::CloseEnemyBaikeView);
        // The closing view is gone before the next opening builds the page again.
        t.Seconds(1.0f);
    }
}

// Rows without an icon are never listed, a page shows no more rows than it has slots, and slots
// past the rows are hidden and not pressable.
TEST(EnemyBaikeViewTest, SlotsShowIconRowsUpToTheirNumberAndHideTheRest) {
    ScreenFixture t;
    std::vector<std::shared_ptr<EnemyLevelPropertyConfig>> rows = {Enemy(1, "no icon", false)};
    for (int i = 1; i <= 10; ++i)
        rows.push_back(Enemy(1, "e" + std::to_string(i)));
    rows.push_back(Enemy(2, "lone"));
    EnemyPages pages(rows);
    EnemyBaikeView *view = OpenEnemies(t);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->enemyBaikeItemList.size(), 8u);
    EXPECT_EQ(SlotNames(*view), (std::vector<std::string>{"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8"}));

    ASSERT_TRUE(t.Click(std::string(kEnemyPanel) + "Tabs/Tab2"));
    t.Step();
    EXPECT_EQ(SlotNames(*view), (std::vector<std::string>{"lone", "-", "-", "-", "-", "-", "-", "-"}));
    test::BusRecorder bus(t.bus(), {G::ShowEnemyBaikeInfo});
    t.Click(std::string(kEnemyPanel) + "Slots/Slot8");
    EXPECT_EQ(bus.Count(G::ShowEnemyBaikeInfo), 0) << "a hidden slot sends nothing";
}

// On the shipped content: page 1 has eight enemies and page 2 seven, so slot 8 goes; page 5 has
// none and clears the panel.
TEST(EnemyBaikeViewTest, ShippedPagesHideWhatTheyDoNotFill) {
    ScreenFixture t;
    EnemyBaikeView *view = OpenEnemies(t);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(t.ActiveAt(std::string(kEnemyPanel) + "Slots/Slot8"));
    ASSERT_TRUE(t.Click(std::string(kEnemyPanel) + "NextPageBtn"));
    t.Step();
    EXPECT_FALSE(t.ActiveAt(std::string(kEnemyPanel) + "Slots/Slot8"));
    EXPECT_TRUE(t.ActiveAt(std::string(kEnemyPanel) + "Slots/Slot7"));
    ASSERT_TRUE(t.Click(std::string(kEnemyPanel) + "Tabs/Tab5"));
    t.Step(4);
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(t.ActiveAt(std::string(kEnemyPanel) + "Slots/Slot" + std::to_string(i))) << i;
    EXPECT_EQ(t.TextAt(std::string(kEnemyPanel) + "Info/Name"), "");
    EXPECT_EQ(t.TextAt(std::string(kEnemyPanel) + "Info/Disc"), "");
    EXPECT_EQ(PicturesUnder(view->icon.Get()), 0);
}

// A first opening over an empty table shows nothing and reads no row.
TEST(EnemyBaikeViewTest, AFirstOpeningOnAnEmptyTableShowsNothing) {
    ScreenFixture t;
    EnemyPages pages({});
    engine::LogCapture log;
    EnemyBaikeView *view = OpenEnemies(t);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(SlotNames(*view), std::vector<std::string>(8, "-"));
    EXPECT_EQ(t.TextAt(std::string(kEnemyPanel) + "Info/Name"), "");
    EXPECT_EQ(PicturesUnder(view->icon.Get()), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Whatever the presses, one picture per open page, none once it closes; two infos in one frame
// before any load ends leave the second one's picture, which loads at scale 1 under the icon.
TEST(EnemyBaikeViewTest, OnePicturePerOpenPage) {
    ScreenFixture t;
    EnemyBaikeView *view = OpenEnemies(t);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->icon.Get(), nullptr);
    for (const char *slot : {"Slot2", "Slot3", "Slot3"}) {
        ASSERT_TRUE(t.Click(std::string(kEnemyPanel) + "Slots/" + slot));
        t.Step();
        EXPECT_EQ(PicturesUnder(view->icon.Get()), 1) << slot;
    }
    // Both in one frame, the first load not ended yet.
    EnemyBaikeItem *fourth = view->enemyBaikeItemList[3].Get();
    EnemyBaikeItem *fifth = view->enemyBaikeItemList[4].Get();
    ASSERT_NE(fourth, nullptr);
    ASSERT_NE(fifth, nullptr);
    view->ShowInfo(fourth);
    view->ShowInfo(fifth);
    t.Step(8);
    ASSERT_EQ(PicturesUnder(view->icon.Get()), 1);
    BaseStageEntity *shown = view->characterEntity().Get();
    ASSERT_NE(shown, nullptr);
    engine::GameObject *body = shown->body();
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->name().find(fifth->characterInfo->name), std::string::npos);
    EXPECT_EQ(body->transform()->localScale(), engine::Vector3::One());
    EXPECT_EQ(shown->transform()->localScale(), engine::Vector3::One());

    const size_t before = Main::GetEntityManager()->count();
    ASSERT_TRUE(t.Click(std::string(kEnemyPanel) + "OkBtn"));
    t.Step();
    EXPECT_EQ(Main::GetEntityManager()->count(), before - 1);
    EXPECT_EQ(view->characterEntity().Get(), nullptr);
}

// Locks follow the one availability rule, also after a restart; a locked slot still shows the
// character in the info panel.
TEST(CharacterBaikeViewTest, LocksFollowAvailabilityAcrossARestart) {
    test::TempDir data;
    test::SeedStore(data.path(), {{SettingsKeys::LevelNumber(0), 12}, {SettingsKeys::CharacterBuy(501), 1}});
    struct Row {
        const char *name;
        int type;
        bool open;
    };
    const std::vector<Row> rows = {
        {"open from the start", 100, true},   {"level 12 reached", 101, true}, {"level 18 not reached", 301, false},
        {"diamonds, not bought", 102, false}, {"diamonds, bought", 501, true},
    };
    for (int boot = 0; boot < 2; ++boot) {
        test::GameFixture::Options options;
        options.dataDirectory = data.path();
        test::GameFixture game(options);
        Main::GetNotificationManager()->SendNotification(G::OpenCharacterBaikeView);
        game.engine().Step(test::kFrame);
        engine::GameObject *page = Main::GetUIManager()->GetPersistentView(CharacterBaikeView::kViewName);
        CharacterBaikeView *view = page ? page->GetComponent<CharacterBaikeView>() : nullptr;
        ASSERT_NE(view, nullptr);
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.name) + (boot ? ", after a restart" : ""));
            CharacterBaikeItem *slot = nullptr;
            for (const auto &s : view->characterBtnList)
                if (s.Get() && s->characterInfo && s->characterInfo->type == row.type)
                    slot = s.Get();
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->icon->gameObject()->activeSelf(), row.open);
            EXPECT_EQ(slot->lockbg->gameObject()->activeSelf(), !row.open);
            ASSERT_NE(slot->btn.Get(), nullptr);
            slot->btn->onClick.Invoke();
            game.engine().Step(test::kFrame);
            EXPECT_EQ(view->nameText->text, TranslateConfig::GetLValue(slot->characterInfo->nameTranslateID));
            EXPECT_TRUE(slot->selectbg->gameObject()->activeSelf());
        }
    }
}

// Skill icons: a skill with a record shows and fills the description when pressed; an id of 0 or
// one without a record hides the icon and drops the press of the character shown before.
TEST(CharacterBaikeViewTest, SkillIconsFollowTheirRecords) {
    ScreenFixture t;
    CharacterRows characters({Character(100, 1001, 1002, 1003), Character(200, 0, 99999, 2003)});
    CharacterBaikeView *view = OpenCharacters(t);
    ASSERT_NE(view, nullptr);
    struct Row {
        const char *name;
        int slot;
        const char *icon;
        int skillId; // 0: hidden
    };
    const std::vector<Row> rows = {
        {"special skill", 1, "SpecialSkill", 1001},
        {"skill 1", 1, "Skill1", 1002},
        {"id 0 after skills", 2, "SpecialSkill", 0},
        {"no record", 2, "Skill1", 0},
        {"skill 2", 2, "Skill2", 2003},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(t.Click(std::string(kCharacterPanel) + "Slots/Slot" + std::to_string(row.slot)));
        t.Step();
        const std::string icon = std::string(kCharacterPanel) + "Info/" + row.icon;
        EXPECT_EQ(t.ActiveAt(icon), row.skillId != 0);
        if (row.skillId == 0)
            continue;
        ASSERT_TRUE(t.Click(icon));
        auto skill = SkillDataReadHelper::ReadSkillData(row.skillId);
        ASSERT_NE(skill, nullptr);
        // A record without a picture leaves the template's.
        EXPECT_EQ(t.SpriteAt(icon),
                  skill->propertyModel.image.empty() ? "Tex/UI/Kit/slot" : skill->propertyModel.image);
        EXPECT_EQ(view->skillDisc->text, TranslateConfig::GetLValue(skill->propertyModel.discripTranslateID));
    }
}

// The info panels show translated names, the character's own description and a translated skill
// heading, in every language.
TEST(BaikeTextsTest, InfoPanelsShowTranslatedTexts) {
    for (const char *language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        ScreenFixture t(ScreenFixture::WithLanguage(language));
        CharacterBaikeView *characters = OpenCharacters(t);
        ASSERT_NE(characters, nullptr);
        const CharacterInfoConfig *hero = CharacterInfoConfig::GetCharacterInfoConfig(100);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(characters->nameText->text, TranslateConfig::GetLValue(hero->nameTranslateID));
        EXPECT_NE(characters->nameText->text, hero->name);
        EXPECT_EQ(characters->discText->text, TranslateConfig::GetLValue(hero->contentTranslateID));
        EXPECT_FALSE(characters->skillTitle->text.empty());
        EXPECT_NE(characters->skillTitle->text, "技能介绍");

        EnemyBaikeView *enemies = OpenEnemies(t);
        ASSERT_NE(enemies, nullptr);
        const EnemyBaikeItem *first = enemies->enemyBaikeItemList.front().Get();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first->characterInfo, nullptr);
        EXPECT_EQ(enemies->nameText->text, TranslateConfig::GetLValue(first->characterInfo->nameTranslateID));
        EXPECT_NE(enemies->nameText->text, first->characterInfo->name);
    }
}

// The hub's buttons send their names in order; the tips open over the hub, which stays.
TEST(BaikeViewTest, HubButtonsSendInOrder) {
    struct Row {
        const char *button;
        std::vector<std::string> names;
        bool hubStays;
    };
    const std::vector<Row> rows = {
        {"CharacterBtn", {G::OpenCharacterBaikeView.data(), G::CloseBaikeView.data()}, false},
        {"EnemyBtn", {G::OpenEnemyBaikeView.data(), G::CloseBaikeView.data()}, false},
        {"OkBtn", {G::CloseBaikeView.data(), G::OpenGameView.data()}, false},
        {"TipBtn", {G::OpenStrategyTipsView.data()}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        ScreenFixture t;
        t.Send(G::OpenBaikeView);
        t.Step();
        test::BusRecorder bus(t.bus(), {G::OpenCharacterBaikeView, G::CloseBaikeView, G::OpenEnemyBaikeView,
                                        G::OpenGameView, G::OpenStrategyTipsView});
        ASSERT_TRUE(t.Click(std::string("BaikeView/Panel/") + row.button));
        t.Step();
        EXPECT_EQ(bus.Names(), row.names);
        if (const auto *open = bus.First(G::OpenGameView)) {
            const bool *isBack = open->data.Arg<bool>(0);
            ASSERT_NE(isBack, nullptr);
            EXPECT_FALSE(*isBack);
        }
        EXPECT_EQ(Main::GetUIManager()->IsPersistentViewShow("BaikeView"), row.hubStays);
    }
}

// The two pages as the player sees them, in Chinese and English: the characters with locked and
// open slots, the picture mid-loop and a skill description; the enemies on page 2 with its tab
// and marks. Each frame draws its picture inside the panel's frame.
TEST(BaikeScreenshotsTest, BothPagesInTwoLanguages) {
    for (const auto &[language, suffix] : {std::pair{"ChineseSimplified", "zh"}, std::pair{"English", "en"}}) {
        SCOPED_TRACE(language);
        ScreenFixture t(language);
        CharacterBaikeView *characters = OpenCharacters(t);
        ASSERT_NE(characters, nullptr);
        // The opening's bring-in ends first; the picture is then part-way through its loop.
        t.Seconds(2.0f);
        ASSERT_TRUE(t.Click(std::string(kCharacterPanel) + "Slots/Slot4"));
        ASSERT_TRUE(t.Click(std::string(kCharacterPanel) + "Info/Skill1"));
        t.Seconds(0.3f);
        ASSERT_NE(characters->characterEntity().Get(), nullptr);
        EXPECT_NE(characters->characterEntity()->body(), nullptr);
        t.Screenshot(std::string("encyclopedia_characters_") + suffix + ".png");
        t.Send(G::CloseCharacterBaikeView);
        t.Seconds(1.0f);

        EnemyBaikeView *enemies = OpenEnemies(t);
        ASSERT_NE(enemies, nullptr);
        t.Seconds(2.0f);
        ASSERT_TRUE(t.Click(std::string(kEnemyPanel) + "Tabs/Tab2"));
        t.Seconds(0.3f);
        ASSERT_NE(enemies->characterEntity().Get(), nullptr);
        EXPECT_NE(enemies->characterEntity()->body(), nullptr);
        t.Screenshot(std::string("encyclopedia_enemies_") + suffix + ".png");
    }
}

} // namespace
