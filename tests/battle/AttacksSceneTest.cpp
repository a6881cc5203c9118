// Attacks in the real scene: a hero, a guard and three enemies spawned from their templates; the
// hero's area hurts the two enemies inside it by exactly what the combat formula gives, its laser
// strikes and freezes the enemies and draws its chain from its body, and its missile is stopped
// by a front blocker. The frame shows the area, the chain and the lowered bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/LaserController.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Slider.h"
#include "support/AttackFixture.h"
#include "ui/framework/Label3DManager.h"

namespace {

using test::AttackBattle;
using test::TestFighter;

constexpr uint64_t kSeed = 4242;

bool Near(const engine::Color &got, const engine::Color &want) {
    const float tolerance = 24.0f / 255.0f;
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

class AttacksSceneTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char *path :
             {"Character/Own/pc", "Character/Enemy/goblin_shieldbearer", "Character/Enemy/goblin_spearman"})
            a.b().Cache(path);
        auto tough = [](TestFighter &t) { t.hitPoints = 200; };
        hero = Spawn("Character/Own/pc", {-5, -0.8f, 0}, [](TestFighter &t) {
            t.type = 100;
            t.crit = 50;
        });
        guard = a.Own({-6, 1.2f, 0});
        inside1 = Spawn("Character/Enemy/goblin_spearman", {0.2f, -1.0f, 0}, tough, true);
        inside2 = Spawn("Character/Enemy/goblin_shieldbearer", {1.8f, 0.2f, 0}, tough, true);
        outside = a.Enemy({4.5f, -0.5f, 0}, tough);
        for (TestFighter *f : {hero, guard, inside1, inside2, outside})
            ASSERT_NE(f, nullptr);
        // The shield-bearer's body blocks from the front; it blocks here only where the test says.
        inside2->characterInfo.isBlockFront = false;
        a.b().entities().playerEntity = hero;
        a.b().Frame();
        for (TestFighter *f : {hero, guard, inside1, inside2, outside}) {
            f->AddYingziEffect();
            f->ShowProgress();
        }
    }
    TestFighter *Spawn(const char *path, const engine::Vector3 &bosom, const std::function<void(TestFighter &)> &hook,
                       bool enemy = false) {
        TestFighter *f = a.b().Spawn<TestFighter>(path, bosom, [&](TestFighter &t) {
            t.enemySide = enemy;
            hook(t);
        });
        if (!f)
            return nullptr;
        AttackBattle::PlaceBosom(*f, bosom);
        if (enemy)
            a.b().enemies().enemyList.emplace_back(f);
        return f;
    }
    engine::Color ScreenAt(const engine::PixelBuffer &frame, const engine::Vector3 &world) {
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return frame.GetColor(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    float BarValue(TestFighter *f) {
        engine::GameObject *bar = Label3DManager::FindProgress(f->id());
        engine::Slider *slider = bar ? bar->GetComponentInChildren<engine::Slider>(true) : nullptr;
        return slider ? slider->value : -1.0f;
    }

    AttackBattle a;
    TestFighter *hero = nullptr, *guard = nullptr, *inside1 = nullptr, *inside2 = nullptr, *outside = nullptr;
};

TEST_F(AttacksSceneTest, AnAreaALaserAndABlockedMissile) {
    // The area: round, radius 2, hitting once as its movement starts, one frame after the spawn.
    const engine::Vector3 centre(1, -0.5f, 0);
    AOEEntity *area = a.SpawnArea(hero, AttackBattle::RoundArea(2, 0, 6), centre);
    ASSERT_NE(area, nullptr);
    FightData copy = hero->fightData.Clone();
    engine::Random same(kSeed);
    const int64_t expected1 = copy.Calculate(*inside1, 1.0f, same);
    const int64_t expected2 = copy.Calculate(*inside2, 1.0f, same);
    a.b().engine().random().Seed(kSeed);
    a.b().Frame();
    EXPECT_EQ(200 - inside1->fightData.hp, expected1);
    EXPECT_EQ(200 - inside2->fightData.hp, expected2);
    EXPECT_EQ(outside->fightData.hp, 200) << "outside the area";
    EXPECT_EQ(guard->fightData.hp, 100) << "the hero's own side";

    // The laser from the hero's weapon: every enemy struck and frozen, the chain from its body.
    const engine::Vector3 muzzle = hero->GetSocketPosition(SocketID::WeapenSocket);
    auto chain = std::make_shared<LaserSkillEventModel>();
    chain->targetCount = 3;
    chain->pauseDuration = 1.5f;
    chain->hitPercent = 0.5f;
    LaserEntity *laser = a.SpawnLaser(hero, chain, muzzle);
    ASSERT_NE(laser, nullptr);
    int64_t laserId = laser->id();
    for (TestFighter *e : {inside1, inside2, outside})
        EXPECT_TRUE(e->IsFrozenBy(laser->freezeReason()));
    EXPECT_FALSE(guard->isStop());
    engine::LineRenderer *beam = laser->body()->GetComponentInChildren<engine::LineRenderer>();
    ASSERT_NE(beam, nullptr);
    ASSERT_GE(beam->positionCount(), 4);
    EXPECT_EQ(beam->positions.front(), muzzle) << "from the laser's body, not its holder at the origin";
    for (TestFighter *e : {inside1, inside2, outside})
        EXPECT_LT(BarValue(e), 1.0f);

    // The frame: the area's ring, the chain and the lowered bars (placed through the game camera,
    // so shown again once it is on).
    a.b().SetRendering(true);
    for (TestFighter *f : {hero, guard, inside1, inside2, outside})
        f->ShowProgress();
    a.b().Frame(2);
    engine::PixelBuffer frame = a.b().game().presentation().render->CaptureFrame();
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
        frame.SavePng(std::filesystem::path(dir) / "attacks.png");
    EXPECT_TRUE(Near(ScreenAt(frame, centre + engine::Vector3(0, -2, 0)), engine::Color(1.0f, 0.55f, 0.1f)))
        << "the area's ring";
    engine::Vector3 leg = (beam->positions[0] + beam->positions[1]) * 0.5f;
    EXPECT_TRUE(Near(ScreenAt(frame, leg), engine::Color(0.4f, 0.9f, 1.0f))) << "the chain's first leg";
    a.b().SetRendering(false);

    // After the pause the laser lets go.
    a.b().Seconds(1.6f);
    EXPECT_EQ(a.entities().Find(laserId), nullptr);
    for (TestFighter *e : {inside1, inside2, outside})
        EXPECT_FALSE(e->isStop());

    // A missile at the enemy behind the shield-bearer stops at it once it blocks from the front.
    inside2->characterInfo.isBlockFront = true;
    int64_t before = outside->fightData.hp;
    MissileEntity *missile = a.SpawnMissile(hero, outside, std::make_shared<MissileSkillEventModel>(), muzzle);
    ASSERT_NE(missile, nullptr);
    int64_t missileId = missile->id();
    const engine::Vector3 aim = AttackBattle::Bosom(*outside);
    engine::Vector3 stoppedAt;
    for (int step = 0; step <= 40 && a.entities().Find(missileId); ++step) {
        stoppedAt = muzzle + (aim - muzzle) * (static_cast<float>(step) / 40.0f);
        missile->body()->transform()->SetPosition(stoppedAt - engine::Vector3(0.3f, 0, 0));
        a.b().Frame();
    }
    EXPECT_EQ(a.entities().Find(missileId), nullptr);
    EXPECT_LT((stoppedAt - AttackBattle::Bosom(*inside2)).SqrMagnitude(), 1.0f) << "at the blocker";
    EXPECT_EQ(outside->fightData.hp, before);
}

} // namespace
