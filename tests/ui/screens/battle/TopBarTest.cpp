// The battle's top bar: starting spar, the wave counter, where drops pop, the medal left to the
// tallies, the next-wave and pause buttons, and the boss warning ending with its battle.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/TranslateConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/CharacterLevelManager.h"
#include "progress/CoinManager.h"
#include "ui/screens/battle/JingshiView.h"
#include "ui/screens/battle/hudTestBattle.h"
#include "ui/screens/flow/homeTestGame.h"

namespace {

using G = GlobalUIVariables;

// Opening has a side effect the tests must allow for: it sets the spar to the battle's starting
// amount, so a value set earlier is lost.
JingshiView *OpenBar(test::HudBattle &t) {
    t.Send(G::OpenJingshiViewAction);
    return t.Bound<JingshiView>("JingshiViewAction");
}

// A missing text gives a marker instead of an empty string, because some tests expect an empty
// label and would otherwise pass without the object.
std::string TextOf(const engine::Handle<engine::Text> &text) {
    return text.Get() ? text->text : "<none>";
}

// The active clones in the drop layer (the templates stay inactive).
std::vector<engine::GameObject *> Drops(JingshiView &bar) {
    // The layer is found as the parent of a template, so it holds templates and clones side by
    // side and the active flag tells them apart. A missing template gives an empty list. The
    // result keeps child order, which the drop test matches with the order of sending.
    std::vector<engine::GameObject *> out;
    engine::Transform *layer = bar.dropObject.Get() ? bar.dropObject->transform()->parent() : nullptr;
    for (int i = 0; layer && i < layer->childCount(); ++i)
        if (engine::GameObject *child = layer->GetChild(i)->gameObject(); child->activeSelf())
            out.push_back(child);
    return out;
}

// An object without a rectangle gets a point far outside any canvas, so a position check on it
// fails instead of matching by chance.
engine::Vector2 Anchored(engine::GameObject *obj) {
    auto *rect = obj ? dynamic_cast<engine::RectTransform *>(obj->transform()) : nullptr;
    return rect ? rect->anchoredPosition() : engine::Vector2{-9999.0f, -9999.0f};
}

TEST(TopBarTest, ABattleStartsWith50SparOnDifficulty0AndNoneOtherwise) {
    for (const auto &[difficulty, spar] : std::map<int, int>{{0, 50}, {1, 0}, {4, 0}}) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        test::HudBattle t(difficulty);
        // An amount no case expects, so both the 50 and the 0 prove that opening the bar overwrote
        // what was there.
        CoinManager::GetInstance().SetCoin(CoinType::jingshi, 333);
        JingshiView *bar = OpenBar(t);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(CoinManager::GetInstance().GetCoin(CoinType::jingshi), spar);
        EXPECT_EQ(TextOf(bar->valueText), std::to_string(spar));
        EXPECT_EQ(TextOf(bar->boValueText), "");
        EXPECT_EQ(TextOf(bar->nextSpawnText), TranslateConfig::GetLValue(JingshiView::kNextSpawnTextId));
        // The two numbers are the current wave and the total, joined as 3/10 before the translated
        // word. Until they arrive the counter is empty, as checked above.
        t.Send(G::SetBoValue, {3, 10});
        EXPECT_EQ(TextOf(bar->boValueText), "3/10 " + TranslateConfig::GetLValue(JingshiView::kWaveTextId));
        t.Send(G::SetJingshiValue, {77});
        EXPECT_EQ(TextOf(bar->valueText), "77");
    }
}

TEST(TopBarTest, DropsPopWhereTheEnemyDiedAtEitherWidth) {
    for (int width : {1280, 1680}) {
        SCOPED_TRACE("width " + std::to_string(width));
        test::HudBattle t(0, width);
        t.b.SetRendering(true);
        JingshiView *bar = OpenBar(t);
        ASSERT_NE(bar, nullptr);
        t.Frame(2);
        engine::Camera *camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(Main::GetInstance()->mainCanvasRectTransform.Get(), nullptr);
        // The canvas size is read from the running game, because it can differ between the two
        // widths and the expected corners are derived from it.
        const engine::Vector2 canvas = Main::GetInstance()->mainCanvasRectTransform->size();
        const engine::Vector3 c = camera->transform()->position();
        const float h = camera->orthographicSize;
        // orthographicSize is half the height the camera sees, so the half width is that times the
        // aspect. At 1680 by 720 it is 2.33 times h, at 1280 by 720 1.78 times.
        const float w = h * static_cast<float>(width) / 720.0f;
        struct Case {
            const char *name;
            engine::Vector3 world;
            engine::Vector2 expected;
        };
        // Pop-ups are placed from the canvas centre, so the middle of the view maps to zero and
        // each corner to plus or minus half the canvas. A conversion that ignored the aspect would
        // miss the corners at one of the widths.
        const Case cases[] = {{"centre", {c.x, c.y, 0}, {0, 0}},
                              {"lower left", {c.x - w, c.y - h, 0}, {-canvas.x / 2, -canvas.y / 2}},
                              {"upper right", {c.x + w, c.y + h, 0}, {canvas.x / 2, canvas.y / 2}},
                              {"upper left", {c.x - w, c.y + h, 0}, {-canvas.x / 2, canvas.y / 2}}};
        for (const Case &k : cases) {
            SCOPED_TRACE(k.name);
            const engine::Vector2 at = JingshiView::DropPosition(k.world);
            EXPECT_NEAR(at.x, k.expected.x, 1.0f);
            EXPECT_NEAR(at.y, k.expected.y, 1.0f);
        }
        // Three gold drops in one frame: three pop-ups, each at its own place and amount.
        for (int i = 0; i < 3; ++i)
            t.Send(G::DropJinbi, {5 + i, engine::Vector3{c.x - 2.0f + 2.0f * i, c.y, 0}});
        // Read without a frame after the sends: the amounts 5, 6 and 7 went to points 2 units left
        // of the centre, at it and 2 units right, and each must already have a clone of its own.
        const std::vector<engine::GameObject *> drops = Drops(*bar);
        ASSERT_EQ(drops.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const engine::Vector2 expected = JingshiView::DropPosition({c.x - 2.0f + 2.0f * i, c.y, 0});
            EXPECT_NEAR(Anchored(drops[i]).x, expected.x, 0.01f);
            // Scale is checked at the very start of the animation, before any time has passed. The
            // anchored position does not depend on it and is already final.
            EXPECT_EQ(drops[i]->transform()->localScale().x, 0.0f) << "the pop-in grows it from nothing";
            engine::Transform *amount = drops[i]->transform()->Find("Content/Textjinbi");
            ASSERT_NE(amount, nullptr);
            EXPECT_EQ(amount->gameObject()->GetComponent<engine::Text>()->text, std::to_string(5 + i));
            // The pop-up has a diamond icon as well, which must be switched off for a gold drop.
            EXPECT_FALSE(drops[i]->transform()->Find("Content/zuanshi")->gameObject()->activeSelf());
        }
        t.Seconds(3.0f);
        EXPECT_TRUE(Drops(*bar).empty()) << "the pop-ups remove themselves";
    }
}

TEST(TopBarTest, AMedalIsOnlyRecordedAndLeavingByThePausePathCreditsNothing) {
    test::HudBattle t;
    JingshiView *bar = OpenBar(t);
    ASSERT_NE(bar, nullptr);
    t.Send(G::DropXunzhang, {engine::Vector3{0, 0, 0}, engine::Vector3{1, 0, 0}});
    // -1 stands for no medal, so the assert makes sure that the drop chose a kind before that
    // value is used to look up a count.
    const int kind = MyGameManager::dropXunzhangType;
    ASSERT_NE(kind, -1);
    EXPECT_EQ(Drops(*bar).size(), 1u);
    EXPECT_FALSE(MyGameManager::fightDropXunzhangIcon.empty());
    // Read after the drop and before leaving. An equal count afterwards shows that BackToMainView
    // does not credit the recorded medal.
    const int before = CoinManager::GetInstance().GetXunzhang(static_cast<XunzhangType>(kind));
    Main::GetGameManager()->BackToMainView();
    t.Frame(2);
    EXPECT_EQ(CoinManager::GetInstance().GetXunzhang(static_cast<XunzhangType>(kind)), before);

    // Every character at its highest level: a line, no icon.
    const std::map<int, int> levels = CharacterLevelManager::characterLevelMap;
    for (auto &[type, level] : CharacterLevelManager::characterLevelMap)
        level = 10;
    t.Seconds(1.0f);
    bar = OpenBar(t);
    ASSERT_NE(bar, nullptr);
    t.Seconds(2.0f); // the first medal's flight ends
    // Begun after the bar is open and the first medal is gone, so both the message and the empty
    // layer belong to the second drop.
    engine::LogCapture log;
    t.Send(G::DropXunzhang, {engine::Vector3{0, 0, 0}, engine::Vector3{1, 0, 0}});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "掉落勋章 但是没有可掉落的了")) << log.Dump();
    EXPECT_TRUE(Drops(*bar).empty());
    CharacterLevelManager::characterLevelMap = levels;
}

TEST(TopBarTest, TheNextWaveSpawnsAFrameAfterTheReleaseAndThePauseOpensOnTheClick) {
    test::HudBattle t;
    JingshiView *bar = OpenBar(t);
    ASSERT_NE(bar, nullptr);
    test::BusRecorder rec(t.bus(), {G::CloseSwitchZhujueViewAction, G::OpenPauseView});
    SelfTeamManager *team = Main::GetSelfTeamManager();
    HButton *next = bar->nextSpawnBtn.Get();
    ASSERT_NE(next, nullptr);
    // The bar moves the button under this holder, so its place on screen follows noadPosition.
    EXPECT_EQ(next->transform()->parent(), bar->noadPosition.Get());
    t.Send(G::ShowNextSpawnBtn);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    const int sounds = t.Plays("audio/ui/chose_level");
    // Pressing down already closes the hero's popup and raises tapUI, before it is known whether
    // the finger will be lifted on the button.
    next->onPointDown(next->Data);
    EXPECT_EQ(rec.Count(G::CloseSwitchZhujueViewAction), 1);
    EXPECT_TRUE(team->tapUI);
    // The release does not spawn at once: the button is still shown and no sound has been added.
    // The work happens in the frames that follow, which then hide the button and clear tapUI.
    next->onPointUp(next->Data);
    EXPECT_TRUE(next->gameObject()->activeSelf()) << "the spawn waits a frame";
    EXPECT_EQ(t.Plays("audio/ui/chose_level"), sounds);
    t.Frame(2);
    EXPECT_FALSE(next->gameObject()->activeSelf());
    EXPECT_FALSE(team->tapUI);
    // The sound is counted after a short wait, against the number taken before the press.
    t.Seconds(0.2f);
    EXPECT_EQ(t.Plays("audio/ui/chose_level"), sounds + 1);

    HButton *pause = bar->pauseBtn.Get();
    ASSERT_NE(pause, nullptr);
    // Down and up just raise and clear tapUI on this button. The pause screen hangs on the submit,
    // so the recorder must still read 0 between the release and OnSubmit.
    pause->onPointDown(pause->Data);
    EXPECT_TRUE(team->tapUI);
    pause->onPointUp(pause->Data);
    EXPECT_FALSE(team->tapUI);
    EXPECT_EQ(rec.Count(G::OpenPauseView), 0);
    pause->OnSubmit();
    EXPECT_EQ(rec.Count(G::OpenPauseView), 1);
}

TEST(TopBarTest, TheBossWarningSoundsThreeTimesAndStopsWithItsBattle) {
    struct Case {
        const char *name;
        float leaveAfter; // seconds; negative: stay
        int sounds;
    };
    // Staying lets all three warnings sound; leaving after 1 s must keep it at the first, although
    // the test then waits another 3.5 s in which the others would have come.
    for (const Case c : {Case{"stay", -1.0f, 3}, Case{"leave after 1 s", 1.0f, 1}}) {
        SCOPED_TRACE(c.name);
        test::HudBattle t;
        JingshiView *bar = OpenBar(t);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->bossWarningObj.Get(), nullptr);
        t.Send(G::BossWarning);
        EXPECT_TRUE(bar->bossWarningObj->activeSelf());
        if (c.leaveAfter >= 0.0f) {
            t.Seconds(c.leaveAfter);
            // The bar is left in the middle of the warning, so whatever was still due to sound has
            // to be dropped together with the battle.
            Main::GetGameManager()->BackToMainView();
        }
        t.Seconds(3.5f);
        EXPECT_EQ(t.Plays("audio/ui/boss_yujing"), c.sounds);
        // When the battle goes on, the warning is still up at 3.5 s and gone by 4.1 s, so it
        // outlasts its third sound and then hides itself.
        if (c.leaveAfter < 0.0f) {
            EXPECT_TRUE(bar->bossWarningObj->activeSelf());
            t.Seconds(0.6f);
            EXPECT_FALSE(bar->bossWarningObj->activeSelf());
        }
    }
}

} // namespace
