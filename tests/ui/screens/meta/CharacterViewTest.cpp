#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/CoinManager.h"
#include "progress/XunzhangType.h"
#include "support/ScreenFixture.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/CharacterItem.h"
#include "ui/screens/meta/CharacterView.h"

namespace {

using G = GlobalUIVariables;
using test::ScreenFixture;

CharacterView *Open(ScreenFixture &t) {
    t.Send(G::OpenCharacterView);
    t.Step(4);
    return t.Bound<CharacterView>("CharacterViewAction");
}

CharacterItem *CardOf(CharacterView &view, int type) {
    for (const auto &card : view.characterItemList)
        if (card.Get() && card->itemInfo.characterType == type)
            return card.Get();
    return nullptr;
}

int ShownStars(const CharacterItem &card) {
    int lit = 0;
    for (const auto &star : card.starList)
        lit += star.Get() && !star->transform()->GetChild(0)->gameObject()->activeSelf();
    return lit;
}

// Gold and medals for the hero and the mage, and the mage raised to its last level.
void RichWithMageAtTop(MyGameManager &game) {
    CoinManager::GetInstance().SetCoin(CoinType::jinbi, 100000);
    for (int type : {100, 300})
        CoinManager::GetInstance().SetXunzhang(static_cast<XunzhangType>(type), 1000);
    while (game.Upgrade(300) == 0) {
    }
}

// One card per character row; opened twice without a close, each card still holds exactly one
// registered picture and nothing is left of the first opening's.
TEST(CharacterViewTest, CardsPerRowAndOnePictureEachAfterReopening) {
    ScreenFixture t("English");
    const size_t idle = Main::GetEntityManager()->count();
    CharacterView *view = Open(t);
    ASSERT_NE(view, nullptr);
    Open(t);
    ASSERT_EQ(view->characterItemList.size(), CharacterInfoConfig::characterInfoMap.size());
    EXPECT_EQ(Main::GetEntityManager()->count(), idle + view->characterItemList.size());
    for (const auto &card : view->characterItemList) {
        ASSERT_NE(card.Get(), nullptr);
        int under = 0;
        for (BaseEntity *entity : Main::GetEntityManager()->Entities())
            under += entity->transform()->parent() == card->icon.Get();
        EXPECT_EQ(under, 1) << card->itemInfo.characterType;
        EXPECT_EQ(card->name->text,
                  TranslateConfig::GetLValue(
                      CharacterInfoConfig::GetCharacterInfoConfig(card->itemInfo.characterType)->nameTranslateID));
    }
    t.Send(G::CloseCharacterView);
    t.Step();
    EXPECT_EQ(Main::GetEntityManager()->count(), idle);
}

// Stars as the level says, no upgrade button at the last level, and the upgrade: confirmation
// first, the price of the level after next once confirmed. The card shows the next level's cost.
TEST(CharacterViewTest, UpgradeConfirmsThenRefreshesPriceAndStars) {
    ScreenFixture t("English");
    MyGameManager *game = Main::GetGameManager();
    ASSERT_NE(game, nullptr);
    RichWithMageAtTop(*game);
    CharacterView *view = Open(t);
    ASSERT_NE(view, nullptr);
    CharacterItem *top = CardOf(*view, 300);
    CharacterItem *hero = CardOf(*view, 100);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(top->upgradeBtn->gameObject()->activeSelf());
    EXPECT_EQ(ShownStars(*top), game->GetLevel(300));

    const int level = game->GetLevel(100);
    EXPECT_EQ(ShownStars(*hero), level);
    ASSERT_TRUE(hero->upgradeBtn->gameObject()->activeSelf());
    // Kept: the next row's cost is shown.
    EXPECT_EQ(hero->number->text, std::to_string(CharacterLevelPropertyConfig::GetConfig(100, level + 1)->cost));
    const std::string before = hero->number->text;
    hero->upgradeBtn->onClick.Invoke();
    EXPECT_EQ(game->GetLevel(100), level + 1);
    EXPECT_TRUE(hero->duigouBtn->gameObject()->activeSelf());
    EXPECT_EQ(hero->number->text, before) << "the price waits for the confirmation";
    EXPECT_EQ(view->xinghunText->text, std::to_string(CoinManager::GetInstance().GetCoin(CoinType::jinbi)));
    hero->duigouBtn->onClick.Invoke();
    EXPECT_FALSE(hero->duigouBtn->gameObject()->activeSelf());
    EXPECT_EQ(hero->number->text, std::to_string(CharacterLevelPropertyConfig::GetConfig(100, level + 2)->cost));
    EXPECT_EQ(ShownStars(*hero), level + 1);
}

// Short of gold and at the last level the upgrade logs its error line and shows no confirmation.
TEST(CharacterViewTest, FailedUpgradesLogTheirLines) {
    ScreenFixture t("English");
    MyGameManager *game = Main::GetGameManager();
    ASSERT_NE(game, nullptr);
    RichWithMageAtTop(*game);
    CoinManager::GetInstance().SetCoin(CoinType::jinbi, 0);
    CharacterView *view = Open(t);
    ASSERT_NE(view, nullptr);
    struct Row {
        const char *name;
        int type;
        const char *line;
    };
    for (const Row &row : {Row{"short of gold", 100, "星魂不足"}, Row{"last level", 300, "达到最大等级"}}) {
        SCOPED_TRACE(row.name);
        CharacterItem *card = CardOf(*view, row.type);
        ASSERT_NE(card, nullptr);
        engine::LogCapture log;
        card->upgradeBtn->onClick.Invoke();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, row.line));
        EXPECT_FALSE(card->duigouBtn->gameObject()->activeSelf());
    }
}

// A skill press fills the description panel: name, cooldown label and the cooldown in its
// shortest form with a translated unit.
TEST(CharacterViewTest, SkillPressFillsTheDescription) {
    struct Row {
        float seconds;
        const char *text;
    };
    for (const Row &row : {Row{15.0f, "15"}, Row{20.0f, "20"}, Row{2.5f, "2.5"}, Row{0.55f, "0.55"}})
        EXPECT_EQ(CharacterItem::CooldownText(row.seconds), row.text) << row.seconds;

    ScreenFixture t("English");
    CharacterView *view = Open(t);
    ASSERT_NE(view, nullptr);
    CharacterItem *hero = CardOf(*view, 100);
    ASSERT_NE(hero, nullptr);
    hero->specialSkillBtn->onClick.Invoke();
    EXPECT_TRUE(view->skillDiscription->gameObject()->activeSelf());
    const std::string cd = t.TextAt("CharacterView/Panel/SkillDiscription/Inner/cd").value_or("");
    EXPECT_TRUE(cd.ends_with("s")) << cd;
    EXPECT_EQ(cd.find("秒"), std::string::npos) << cd;
    EXPECT_EQ(t.TextAt("CharacterView/Panel/SkillDiscription/Inner/cdName"), TranslateConfig::GetLValue(2));
    // After the bring-in.
    t.Seconds(2.0f);
    t.Screenshot("character_list_en.png");
    view->containerBtn->onClick.Invoke();
    EXPECT_FALSE(view->skillDiscription->gameObject()->activeSelf());
}

} // namespace
