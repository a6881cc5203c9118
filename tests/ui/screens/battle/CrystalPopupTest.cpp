// The crystal's upgrade popup: prices, casts and marks by line and level, what a failed cast or a
// short purse leaves, the locks following the spar, the reset at a new battle and a crystal gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/ShuijingSkillView.h"
#include "ui/screens/battle/popupTestBattle.h"

namespace {

using G = GlobalUIVariables;

ShuijingSkillView *Open(test::PopupBattle &p) {
    p.t.Send(G::OpenShuijingSkillView);
    return p.t.Bound<ShuijingSkillView>("ShuijingSkillViewAction");
}

bool Up(const engine::Handle<engine::Image> &image) {
    return image.Get() && image->gameObject()->activeSelf();
}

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
        view->SetCost();
        EXPECT_EQ(CostText(*view, row.line), std::to_string(row.price));
        EXPECT_EQ(Up(row.line == 1 ? view->lock1 : view->lock2), row.spar < row.price);
        const std::vector<bool> marksBefore = MarksUp(*view, row.line);
        engine::LogCapture log;
        test::Press(Button(*view, row.line));
        EXPECT_EQ(crystal->casts, row.skill < 0 ? std::vector<int>{} : std::vector<int>{row.skill});
        EXPECT_EQ(p.Spar(), row.sparAfter);
        EXPECT_EQ(p.Count(G::ShowHintTip), row.hint ? 1u : 0u);
        EXPECT_EQ(row.line == 1 ? view->talent1 : view->talent2, row.levelAfter);
        std::vector<bool> marks = marksBefore;
        if (row.levelAfter > row.level)
            marks[static_cast<size_t>(row.level)] = false;
        EXPECT_EQ(MarksUp(*view, row.line), marks);
        EXPECT_EQ(p.Count(G::CloseShuijingSkillView), 1u) << "every attempt closes the popup";
        EXPECT_EQ(p.Count(G::CloseSwitchCareerViewAction), 1u);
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
    p.SetSpar(1000);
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
    EXPECT_EQ(CostText(*view, 1), "");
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
    p.SetSpar(100);
    ShuijingSkillView *view = Open(p);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Up(view->lock1));
    EXPECT_TRUE(Up(view->lock2));
    CoinManager::GetInstance().AddCoin(CoinType::jingshi, 20);
    EXPECT_FALSE(Up(view->lock1));
    EXPECT_FALSE(Up(view->lock2));
}

TEST(CrystalPopupTest, ACrystalGoneIsNotPlacedAndTakesThePopupDown) {
    test::PopupBattle p;
    ASSERT_TRUE(p.ready);
    CharacterEntity *crystal = p.t.b.team().shuijingEntity.Get();
    ASSERT_NE(crystal, nullptr);
    ShuijingSkillView *view = Open(p);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->container.Get(), nullptr);
    const engine::Vector2 placed = test::Anchored(view->container.Get());
    crystal->Clear();
    p.t.Frame(2);
    ASSERT_EQ(p.t.b.team().shuijingEntity.Get(), nullptr);
    // A spar gain refreshes the popup, which must not reach for the cleared crystal.
    p.t.Send(G::SetShuijingSkillContent);
    EXPECT_EQ(test::Anchored(view->container.Get()), placed);
    EXPECT_GE(p.Count(G::CloseShuijingSkillView), 1u);
    p.t.Seconds(0.5f);
    EXPECT_FALSE(p.Shown(ShuijingSkillView::kViewName));
}

} // namespace
