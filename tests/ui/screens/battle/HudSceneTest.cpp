// The battle entry and HUD drawn: the loading doors shut with a light on, the HUD over a level-3
// battle at 1280x720 and 1680x720, and the four drops at enemies. With QUILLON_SCREENSHOT_DIR set
// it writes loading_doors.png, battle_hud.png, battle_hud_wide.png and battle_drops.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/BattleLauncher.h"
#include "app/GlobalUIVariables.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Presentation.h"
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
    if (width == 1280)
        SaveShot(doors, "loading_doors.png");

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
    SaveShot(capture(), width == 1280 ? "battle_hud.png" : "battle_hud_wide.png");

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

} // namespace
