// The battle entry and HUD drawn: the loading doors shut with a light on, the HUD over a level-3
// battle at 1280x720 and 1680x720, and the four drops at enemies. With QUILLON_SCREENSHOT_DIR set
// it writes battle_drops.png (the doors and HUD pictures come from the first battle's scripted run,
// scripts/check_first_battle.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/BattleLauncher.h"
#include "app/GlobalUIVariables.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Presentation.h"
#include "engine/runtime/scriptObjectLookup.h"
#include "ui/screens/battle/JingshiView.h"
#include "ui/screens/battle/hudTestBattle.h"
#include "ui/screens/flow/LoadingView.h"

namespace {

using G = GlobalUIVariables;
constexpr int kHeroSkill = 1001;

void SaveShot(const engine::PixelBuffer &frame, const std::string &name) {
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR")) {
        EXPECT_TRUE(frame.SavePng(std::filesystem::path(dir) / name));
    }
}

class HudSceneTest : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Widths, HudSceneTest, ::testing::Values(1280, 1680),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param); });

TEST_P(HudSceneTest, TheDoorsThenTheHudOverTheBattle) {
    const int width = GetParam();
    test::HudBattle t(0, width);
    Main::isFighting = false;
    t.b.SetRendering(true);
    auto capture = [&] { return t.b.game().presentation().render->CaptureFrame(); };
    ASSERT_TRUE(BattleLauncher::ChooseLevel(3, 0));
    ASSERT_TRUE(Main::GetNewTeachManager()->SetPass(NewTeachType::teach_3));
    t.Send(G::OpenLoadingView);
    LoadingView *loading = t.Bound<LoadingView>("LoadingViewAction");
    ASSERT_NE(loading, nullptr);
    t.Seconds(0.9f);
    EXPECT_TRUE(loading->lightsRunning());
    EXPECT_GE(loading->doorIndex(), 0);
    const engine::PixelBuffer doors = capture();
    // Shut: the middle and both sides of the screen are door, not battlefield.
    EXPECT_EQ(doors.GetPixel(width / 2 - 40, 360), doors.GetPixel(width / 2 + 40, 360));

    for (int i = 0; i < 360 && !Main::isFighting; ++i)
        t.Frame();
    ASSERT_TRUE(Main::isFighting);
    t.Seconds(1.5f);
    // The hero's button cooling with its label: the hero is given a skill id, as the content does.
    EntityManager *entities = Main::GetEntityManager();
    auto *hero = dynamic_cast<PlayerEntity *>(entities->playerEntity.Get());
    ASSERT_NE(hero, nullptr);
    hero->skillList = {kHeroSkill};
    t.Send(G::ResetSkillBtn, {ArmsControlView::kHeroButton, static_cast<engine::Component *>(hero)});
    t.Frame(3);
    t.Send(G::SetArmBtnCDState, {kHeroSkill, 8.0f});
    t.Seconds(2.3f);
    ArmsControlView *bar = t.Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(test::ButtonLook::Of(bar->btns[ArmsControlView::kHeroButton].Get()).label, "6");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(test::ButtonLook::Of(bar->btns[i].Get()).lock) << "no guard skill ships yet";
    JingshiView *top = t.Bound<JingshiView>("JingshiViewAction");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->boValueText->text.rfind("1/", 0), 0u);

    if (width != 1280)
        return;
    // The four drops at four enemies of the round, brought into view first: pop-ups where they
    // stand, icons in flight beside them.
    EnemyTeamManager *enemies = Main::GetEnemyTeamManager();
    std::vector<CharacterEntity *> shown;
    for (const auto &h : enemies->enemyList)
        if (CharacterEntity *e = h.Get(); e && shown.size() < 4)
            shown.push_back(e);
    ASSERT_GE(shown.size(), 2u);
    const engine::Vector3 places[] = {{0.5f, -0.5f, 0}, {2.5f, -2.0f, 0}, {4.0f, 0.0f, 0}, {5.5f, -2.5f, 0}};
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::GameObject *body = shown[i]->go.Get();
        (body ? body->transform() : shown[i]->transform())->SetPosition(places[i]);
    }
    t.Frame();
    const engine::Vector3 up{0, 0.8f, 0};
    const engine::Vector3 right{1, 0, 0};
    t.Send(G::DropJinbi, {12, places[0] + up});
    t.Send(G::DropZuanshi, {3, places[1] + up});
    t.Send(G::DropXunzhang, {places[2], places[2] + right});
    t.Send(G::DropTianfushi, {1, 2, places[3], places[3] + right});
    t.Seconds(0.4f);
    JingshiView *top2 = t.Bound<JingshiView>("JingshiViewAction");
    ASSERT_NE(top2, nullptr);
    EXPECT_NE(MyGameManager::fightDropTianfushiIcon, "");
    SaveShot(capture(), "battle_drops.png");
}

// A scripted tap on a HUD button gives no move order and places no marker, where the same tap
// with that view hidden reaches the battlefield and sends the hero.
TEST_P(HudSceneTest, AScriptedHudTapMovesNoCharacterAndPlacesNoMarker) {
    const int width = GetParam();
    struct Row {
        const char *name;
        const char *view;
        const char *button;
    };
    const Row rows[] = {
        {"the hero's skill button, its tutorial not passed yet", "MainCanvas/Root/ArmsControlView",
         "MainCanvas/Root/ArmsControlView/SkillBtn4"},
        {"the pause button", "MainCanvas/Root/JingshiView", "MainCanvas/Root/JingshiView/PauseBtn"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        test::HudBattle t(0, width);
        Main::isFighting = false;
        ASSERT_TRUE(BattleLauncher::ChooseLevel(3, 0));
        ASSERT_TRUE(Main::GetNewTeachManager()->SetPass(NewTeachType::teach_3));
        t.Send(G::OpenLoadingView);
        for (int i = 0; i < 600 && !Main::isFighting; ++i)
            t.Frame();
        ASSERT_TRUE(Main::isFighting);
        // The doors' screen goes a second after the rounds start.
        t.Seconds(1.5f);
        engine::Scene &scene = t.b.engine().scene();
        ASSERT_FALSE(engine::LookUpScriptObject(scene, "MainCanvas/Root/LoadingView").active);
        auto *hero = dynamic_cast<PlayerEntity *>(Main::GetEntityManager()->playerEntity.Get());
        ASSERT_NE(hero, nullptr);
        hero->skillList = {kHeroSkill};
        t.Send(G::ResetSkillBtn, {ArmsControlView::kHeroButton, static_cast<engine::Component *>(hero)});
        t.Frame(3);
        SelfTeamManager &team = t.b.team();
        auto ordered = [&] {
            BaseStageEntity *marker = team.moveEffect.Get();
            return hero->characterInfo.isMoveToPoint || (marker && marker->gameObject()->activeSelf()) ||
                   team.input.tappedEntity() != nullptr;
        };
        engine::ScriptObject button = engine::LookUpScriptObject(scene, r.button);
        ASSERT_TRUE(button.active);
        ASSERT_TRUE(button.screenPoint);
        engine::GameObject *view = scene.Find(r.view);
        ASSERT_NE(view, nullptr);
        engine::ScriptedInputSource &input = t.b.game().input();

        view->SetActive(false);
        input.Tap(t.b.game().nextFrame(), *button.screenPoint);
        t.Frame(3);
        EXPECT_TRUE(ordered()) << "the ground lies under the button";
        hero->SetMoveEffectDisable();
        view->SetActive(true);
        t.Frame();
        ASSERT_FALSE(ordered());

        engine::ScriptedInputSource::Step tap;
        tap.from.path = r.button;
        input.AddStep(tap);
        t.Frame(3);
        EXPECT_FALSE(ordered());
    }
}

} // namespace
