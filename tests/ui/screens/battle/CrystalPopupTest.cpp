// The crystal's upgrade popup: prices, casts and marks by line and level, what a failed cast or a
// short purse leaves, the locks following the spar, the reset at a new battle and a crystal gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ai/AIController.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/ShuijingSkillView.h"
#include "ui/screens/battle/popupTestBattle.h"

namespace {

using G = GlobalUIVariables;

// Callers take the returned pointer anew after each opening, since a reopened popup may be a
// different object.
ShuijingSkillView *Open(test::PopupBattle &p) {
    p.t.Send(G::OpenShuijingSkillView);
    return p.t.Bound<ShuijingSkillView>("ShuijingSkillViewAction");
}

// An empty handle counts as not up, the same as an image whose own object is switched off.
bool Up(const engine::Handle<engine::Image> &image) {
    return image.Get() && image->gameObject()->activeSelf();
}

// The result follows the order of the image list, where element i is the mark that a purchase at
// level i takes away. For a line other than 1 it reads the second list.
std::vector<bool> MarksUp(const ShuijingSkillView &view, int line) {
    std::vector<bool> out;
    for (const auto &mark : line == 1 ? view.talent1ImageList : view.talent2ImageList)
        out.push_back(Up(mark));
    return out;
}

HButton *Button(ShuijingSkillView &view, int line) {
    return (line == 1 ? view.talentBtn1 : view.talentBtn2).Get();
}

std::string CostText(const ShuijingSkillView &view, int line) {
    const engine::Handle<engine::Text> &cost = line == 1 ? view.cost1 : view.cost2;
    return cost.Get() ? cost->text : "<none>";
}

// Each row sets a line, a level and a purse, presses once, and compares everything the press may
// touch. The rows cover a purse one short of the price, one that matches it exactly and a cast
// that fails.
TEST(CrystalPopupTest, APurchaseCastsTheLinesSkillOnlyWithSparAndChargesOnlyWhenTheCastWentOff) {
    struct Row {
        const char *name;
        int line, level, spar;
        bool castWorks;
        // What it shows and what the press does.
        int price;
        int skill; // -1: nothing cast
        int sparAfter;
        bool hint;
        int levelAfter;
    } rows[] = {
        {"119 spar at level 0", 1, 0, 119, true, 120, -1, 119, true, 0},
        {"130 spar at level 1", 1, 1, 130, true, 150, -1, 130, true, 1},
        {"150 spar at level 1", 1, 1, 150, true, 150, 2, 0, false, 2},
        {"line 2 at level 2", 2, 2, 230, true, 200, 6, 30, false, 3},
        {"a failed cast", 1, 1, 150, false, 150, 2, 150, false, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::PopupBattle p;
        ASSERT_TRUE(p.ready);
        test::ScriptedCaster *crystal = p.StandInCrystal();
        crystal->castWorks = row.castWorks;
        p.SetSpar(row.spar);
        ShuijingSkillView *view = Open(p);
        ASSERT_NE(view, nullptr);
        (row.line == 1 ? view->talent1 : view->talent2) = row.level;
        // The level was written straight into the field, so the price and the lock have to be
        // refreshed by hand before they are read.
        view->SetCost();
        EXPECT_EQ(CostText(*view, row.line), std::to_string(row.price));
        // The lock depends on spar being strictly below the price: 130 against 150 is locked, 150
        // against 150 is open.
        EXPECT_EQ(Up(row.line == 1 ? view->lock1 : view->lock2), row.spar < row.price);
        // Because the level was set by hand, the marks are compared with their state before the
        // press and not with a fixed pattern.
        const std::vector<bool> marksBefore = MarksUp(*view, row.line);
        engine::LogCapture log;
        test::Press(Button(*view, row.line));
        EXPECT_EQ(crystal->casts, row.skill < 0 ? std::vector<int>{} : std::vector<int>{row.skill});
        EXPECT_EQ(p.Spar(), row.sparAfter);
        EXPECT_EQ(p.Count(G::ShowHintTip), row.hint ? 1u : 0u);
        EXPECT_EQ(row.line == 1 ? view->talent1 : view->talent2, row.levelAfter);
        std::vector<bool> marks = marksBefore;
        // Going from level 1 to level 2 takes away the mark at index 1 and no other. Without a
        // level gained, the marks must be exactly as they were.
        if (row.levelAfter > row.level)
            marks[static_cast<size_t>(row.level)] = false;
        EXPECT_EQ(MarksUp(*view, row.line), marks);
        EXPECT_EQ(p.Count(G::CloseShuijingSkillView), 1u) << "every attempt closes the popup";
        EXPECT_EQ(p.Count(G::CloseSwitchCareerViewAction), 1u);
        // The warning must appear just when the cast fails. Rows that cast nothing search for
        // skill -1 and have castWorks set, so they expect no match.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "special skill " + std::to_string(row.skill)), !row.castWorks)
            << log.Dump();
        p.t.Seconds(0.5f);
        EXPECT_FALSE(p.Shown(ShuijingSkillView::kViewName));
    }
}

TEST(CrystalPopupTest, ThreeBuysCompleteALineAndAFourthPressOnlyCloses) {
    test::PopupBattle p;
    ASSERT_TRUE(p.ready);
    test::ScriptedCaster *crystal = p.StandInCrystal();
    // The three prices come to 470, which leaves 530. The fourth press therefore cannot be turned
    // away for lack of spar, only because the line is complete.
    p.SetSpar(1000);
    // Declared outside the loop because the checks after it read the view from the last opening.
    ShuijingSkillView *view = nullptr;
    for (int buy = 0; buy < 4; ++buy) {
        view = Open(p);
        ASSERT_NE(view, nullptr);
        test::Press(Button(*view, 1));
        // The fade ends before the next tap (a view reopened while it fades is built anew).
        p.t.Seconds(0.3f);
    }
    EXPECT_EQ(crystal->casts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p.Spar(), 1000 - 120 - 150 - 200);
    EXPECT_EQ(MarksUp(*view, 1), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(MarksUp(*view, 2), (std::vector<bool>{true, true, true}));
    // A completed line has no next price, so its label is empty.
    EXPECT_EQ(CostText(*view, 1), "");
    // Three purchases and the press on the completed line each close the popup once.
    EXPECT_EQ(p.Count(G::CloseShuijingSkillView), 4u);

    // A new battle starts both lines at level 0 with every mark shown.
    p.t.Send(G::ResetShuijingValue);
    EXPECT_EQ(view->talent1, 0);
    EXPECT_EQ(MarksUp(*view, 1), (std::vector<bool>{true, true, true}));
}

TEST(CrystalPopupTest, ASparGainWhileOpenLiftsTheLocksAtOnce) {
    test::PopupBattle p;
    ASSERT_TRUE(p.ready);
    p.StandInCrystal();
    // 100 is below the first price of 120 on both lines. The 20 added later brings the purse to
    // exactly 120, which is enough to lift both locks.
    p.SetSpar(100);
    ShuijingSkillView *view = Open(p);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Up(view->lock1));
    EXPECT_TRUE(Up(view->lock2));
    // Only the coin manager is called and no refresh is sent by the test, so the open popup has to
    // learn of the gain from the change itself.
    CoinManager::GetInstance().AddCoin(CoinType::jingshi, 20);
    EXPECT_FALSE(Up(view->lock1));
    EXPECT_FALSE(Up(view->lock2));
}

TEST(CrystalPopupTest, ACrystalGoneIsNotPlacedAndTakesThePopupDown) {
    test::PopupBattle p;
    ASSERT_TRUE(p.ready);
    // This test uses the battle's own crystal, since it is the entity's removal that matters and
    // not its casts.
    CharacterEntity *crystal = p.t.b.team().shuijingEntity.Get();
    ASSERT_NE(crystal, nullptr);
    ShuijingSkillView *view = Open(p);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->container.Get(), nullptr);
    // Remembered while the crystal still exists. Without a crystal to follow, the refresh must
    // leave the container at this point.
    const engine::Vector2 placed = test::Anchored(view->container.Get());
    crystal->Clear();
    // The frames let the removal take effect, and the assertion after them makes sure that the
    // handle is empty before the refresh is sent.
    p.t.Frame(2);
    ASSERT_EQ(p.t.b.team().shuijingEntity.Get(), nullptr);
    // A spar gain refreshes the popup, which must not reach for the cleared crystal.
    p.t.Send(G::SetShuijingSkillContent);
    EXPECT_EQ(test::Anchored(view->container.Get()), placed);
    EXPECT_GE(p.Count(G::CloseShuijingSkillView), 1u);
    p.t.Seconds(0.5f);
    EXPECT_FALSE(p.Shown(ShuijingSkillView::kViewName));
}

// Which of the crystal's upgrade skills (special skills 1 to 6) are cooling, by index.
std::vector<int> Cooling(const CharacterEntity &crystal) {
    std::vector<int> out;
    // Each index is turned into a skill id and then into the skill object. An index whose skill is
    // not found is left out, so a missing skill looks the same as one that is not cooling.
    for (int index = 1; index <= 6; ++index)
        if (const SkillObject *skill = crystal.skillController->Find(crystal.skillController->GetSkillID(index)))
            if (skill->isInCD)
                out.push_back(index);
    return out;
}

// The shipped crystal (not a stand-in): each level of a line casts its special skill, takes its
// price and does what it says: line 1 mends the crystal and the hero, more at each level, and
// from level 2 hardens them; line 2 strikes an enemy beside the crystal.
TEST(CrystalPopupTest, TheShippedCrystalsUpgradesCastSkillsOneToSixChargeAndTakeEffect) {
    // The skill here is counted within its line, from 1 to 3; the loop below turns it into the
    // crystal's index.
    struct Level {
        int price, skill;
    };
    for (int line : {1, 2}) {
        SCOPED_TRACE("line " + std::to_string(line));
        test::PopupBattle p;
        ASSERT_TRUE(p.ready);
        CharacterEntity *crystal = p.t.b.team().shuijingEntity.Get();
        CharacterEntity *hero = p.Hero();
        ASSERT_NE(crystal, nullptr);
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(crystal->skillController, nullptr);
        // Nothing else fights: the changes are the upgrades'.
        p.t.b.team().StopAI();
        if (hero->aiController)
            hero->aiController->StopAI();
        EnemyEntity *enemy = nullptr;
        if (line == 2) {
            // The configuration row supplies the model's path, and its type 1 must match the type
            // put into the fields below.
            const EnemyLevelPropertyConfig *row = EnemyEntity::RowFor(1, "a test");
            ASSERT_NE(row, nullptr);
            EntityModel model;
            model.id = p.t.b.entities().CreateID();
            model.path = row->path;
            model.position = crystal->GetPosition() + engine::Vector3{2.0f, 0.0f, 0.0f};
            EnemyEntity::KindFields fields;
            fields.type = 1;
            enemy = EnemyEntity::Spawn(std::move(model), fields);
            ASSERT_NE(enemy, nullptr);
            p.t.b.enemies().AddEnemy(enemy);
            p.t.Frame(2);
            if (enemy->aiController)
                enemy->aiController->StopAI();
            // Sturdy enough to outlive all three rings.
            enemy->fightData.SetHitPoints(100000, 100000);
        }
        // Taken once, before any upgrade, so each level is measured against the unhardened hero
        // and not against the level before.
        const int heroDefence = hero->fightData.getAttr(AttributeType::PHYSICS_DEF_FINAL);
        const Level levels[] = {{120, 1}, {150, 2}, {200, 3}};
        // The purse holds exactly the sum of the prices and goes from 470 to 350, 200 and 0. Any
        // extra charge would leave a later purchase short.
        int spar = 120 + 150 + 200;
        p.SetSpar(spar);
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            const int index = (line == 1 ? 0 : 3) + levels[level].skill;
            // Both are wounded again before each purchase, since healing could not show on full
            // hit points. The values stay above zero, so neither counts as dead.
            crystal->fightData.hp = 2;
            hero->fightData.hp = hero->fightData.maxHP / 4;
            const int64_t heroBefore = hero->fightData.hp;
            // Refilled for each level, so a loss found afterwards comes from this level's strike
            // and not from an earlier one.
            if (enemy)
                enemy->fightData.hp = enemy->fightData.maxHP;
            engine::LogCapture log;
            ShuijingSkillView *view = Open(p);
            ASSERT_NE(view, nullptr);
            test::Press(Button(*view, line));
            // The list must hold this index alone. A wrong cast fails the check, and so does the
            // previous level's skill if it is still cooling.
            EXPECT_EQ(Cooling(*crystal), std::vector<int>{index});
            spar -= levels[level].price;
            EXPECT_EQ(p.Spar(), spar);
            EXPECT_EQ(line == 1 ? view->talent1 : view->talent2, level + 1);
            // The skill is cast at the press, but its effects are given time to land before they
            // are measured.
            p.t.Seconds(1.2f);
            if (line == 1) {
                EXPECT_GT(crystal->fightData.hp, 2);
                EXPECT_GT(hero->fightData.hp, heroBefore);
                // Compares two truths: defence must not have risen after the first purchase, at
                // level index 0, and must have risen after the second and third.
                EXPECT_EQ(hero->fightData.getAttr(AttributeType::PHYSICS_DEF_FINAL) > heroDefence, level >= 1);
            } else {
                EXPECT_LT(enemy->fightData.hp, enemy->fightData.maxHP);
            }
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
        }
    }
}

} // namespace
