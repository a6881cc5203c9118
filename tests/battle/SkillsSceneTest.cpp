// Skills in the real scene, cast through the character's skill controller from small skill files:
// the hero's area hurts the two enemies inside it by exactly what the combat formula gives and
// casts again only once its shortened cooldown is over; a guard's homing missile flies to the
// player's selection and hits it once; a tap skill waits, is aimed and lands where it was aimed,
// and its caster's death cancels a wait. The frame shows the missile in flight and the lowered bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "battle/entity/AOEEntity.h"
#include "battle/entity/MissileEntity.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/SkillController.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Slider.h"
#include "support/SkillFixture.h"
#include "ui/framework/Label3DManager.h"

namespace {

using test::AttackBattle;
using test::SkillBattle;
using test::TestFighter;
namespace files = test::skillfiles;

constexpr uint64_t kSeed = 977;
constexpr int kAreaSkill = 21;
constexpr int kMissileSkill = 22;
constexpr int kTapSkill = 23;
constexpr float kDt = 1.0f / 60.0f;

engine::Ray DownOnto(const engine::Vector3 &p) {
    return engine::Ray({p.x, p.y, -10}, {0, 0, 1});
}

bool Near(const engine::Color &got, const engine::Color &want) {
    const float tolerance = 24.0f / 255.0f;
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

class SkillsSceneTest : public testing::Test {
protected:
    void SetUp() override {
        SkillResourceModel area = files::Skill(kAreaSkill, 12);
        files::AddSlot(area, 0.1f, files::One(files::Area(PositionType::target, 2.0f)));
        SkillResourceModel missile = files::Skill(kMissileSkill, 30);
        files::AddSlot(missile, 0.1f, files::One(files::Missile(test::kBesselBody, 5.0f)));
        SkillResourceModel tap = files::Skill(kTapSkill, 30);
        tap.propertyModel.needToTap = true;
        tap.propertyModel.tapObject = test::kMarkerBody;
        files::AddSlot(tap, 0.1f, files::One(files::Area(PositionType::tapPosition, 1.0f)));
        for (const SkillResourceModel *skill : {&area, &missile, &tap})
            ASSERT_NE(files::Install(*skill), nullptr);

        auto tough = [](TestFighter &t) { t.hitPoints = 200; };
        hero = s.Caster({-5, -0.8f, 0}, {kAreaSkill}, false, [](TestFighter &t) { t.crit = 50; });
        guard = s.Caster({-6, 1.6f, 0}, {kMissileSkill});
        inside1 = s.a().Enemy({0.5f, -0.8f, 0}, tough);
        inside2 = s.a().Enemy({1.6f, -0.2f, 0}, tough);
        outside = s.a().Enemy({4.5f, 1.8f, 0}, tough);
        for (TestFighter *f : {hero, guard, inside1, inside2, outside})
            ASSERT_NE(f, nullptr);
        s.entities().playerEntity = hero;
        s.b().Frame();
        for (TestFighter *f : {hero, guard, inside1, inside2, outside}) {
            f->AddYingziEffect();
            f->ShowProgress();
        }
    }
    void TearDown() override { SkillController::ClearTapWait(); }

    float BarValue(TestFighter *f) {
        engine::GameObject *bar = Label3DManager::FindProgress(f->id());
        engine::Slider *slider = bar ? bar->GetComponentInChildren<engine::Slider>(true) : nullptr;
        return slider ? slider->value : -1.0f;
    }
    // Frames until an area of the given count stands; the seconds they took.
    float FramesUntilAreas(size_t count) {
        float elapsed = 0.0f;
        for (int i = 0; i < 30 && s.All<AOEEntity>().size() < count; ++i) {
            s.b().Frame();
            elapsed += kDt;
        }
        EXPECT_EQ(s.All<AOEEntity>().size(), count);
        return elapsed;
    }

    SkillBattle s;
    TestFighter *hero = nullptr, *guard = nullptr, *inside1 = nullptr, *inside2 = nullptr, *outside = nullptr;
};

TEST_F(SkillsSceneTest, AnAreaSkillAHomingMissileAndATapSkill) {
    // The hero's area on the player's selection: the two enemies within 2 of it lose what the
    // formula gives, the one outside nothing.
    s.b().team().target = inside1;
    ASSERT_TRUE(hero->skillController->PlaySkill(kAreaSkill, false));
    ASSERT_EQ(s.cooldowns().size(), 1u);
    EXPECT_EQ(s.cooldowns()[0], std::make_pair(kAreaSkill, 12 * MyGameManager::CD_SLOW));
    float elapsed = FramesUntilAreas(1);
    FightData copy = hero->fightData.Clone();
    engine::Random same(kSeed);
    const int64_t expected1 = copy.Calculate(*inside1, 1.0f, same);
    const int64_t expected2 = copy.Calculate(*inside2, 1.0f, same);
    s.b().engine().random().Seed(kSeed);
    s.b().Frame();
    elapsed += kDt;
    EXPECT_EQ(200 - inside1->fightData.hp, expected1);
    EXPECT_EQ(200 - inside2->fightData.hp, expected2);
    EXPECT_EQ(outside->fightData.hp, 200);
    EXPECT_EQ(guard->fightData.hp, 100) << "the hero's own side";

    // Kept rule: cd 12 frees the skill 10 s early, after 2 s.
    s.b().Seconds(1.9f - elapsed);
    EXPECT_FALSE(hero->skillController->PlaySkill(kAreaSkill, false));
    s.b().Seconds(0.2f);
    EXPECT_TRUE(hero->skillController->PlaySkill(kAreaSkill, false));
    EXPECT_EQ(s.cooldowns().size(), 2u);
    s.b().Seconds(1.2f); // the second area strikes and ends

    // The guard's missile goes to the selection and homes on it; mid-flight, the frame.
    s.b().team().target = outside;
    const int64_t before = outside->fightData.hp;
    ASSERT_TRUE(guard->skillController->PlaySkill(kMissileSkill, false));
    std::vector<MissileEntity *> missiles;
    for (int i = 0; i < 30 && missiles.empty(); ++i) {
        s.b().Frame();
        missiles = s.All<MissileEntity>();
    }
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(missiles[0]->target(), outside);
    int64_t missileId = missiles[0]->id();
    s.b().Seconds(0.8f);
    ASSERT_NE(s.entities().Find(missileId), nullptr) << "still flying";
    engine::Vector3 at = missiles[0]->body()->transform()->position();
    const engine::Vector3 from = guard->GetSocketPosition(SocketID::WeapenSocket);
    const engine::Vector3 to = AttackBattle::Bosom(*outside);
    EXPECT_GT(at.x, from.x + 1.0f);
    EXPECT_LT(at.x, to.x - 1.0f);
    for (TestFighter *f : {inside1, inside2})
        EXPECT_LT(BarValue(f), 1.0f) << "a lowered bar";

    s.b().SetRendering(true);
    for (TestFighter *f : {hero, guard, inside1, inside2, outside})
        f->ShowProgress();
    s.b().Frame();
    engine::PixelBuffer frame = s.b().game().presentation().render->CaptureFrame();
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
        frame.SavePng(std::filesystem::path(dir) / "skills.png");
    engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(missiles[0]->body()->transform()->position());
    EXPECT_TRUE(
        Near(frame.GetColor(static_cast<int>(screen.x), static_cast<int>(screen.y)), engine::Color(1.0f, 0.25f, 1.0f)))
        << "the missile's body";
    s.b().SetRendering(false);

    for (int i = 0; i < 180 && s.entities().Find(missileId); ++i)
        s.b().Frame();
    EXPECT_EQ(s.entities().Find(missileId), nullptr) << "arrived";
    const int64_t afterHit = outside->fightData.hp;
    EXPECT_LT(afterHit, before);
    s.b().Seconds(1.0f);
    EXPECT_EQ(outside->fightData.hp, afterHit) << "hit once";

    // A tap skill waits for its aim, is aimed by the test and lands its area where it was aimed.
    TestFighter *tapper = s.Caster({-6, -2.2f, 0}, {kTapSkill});
    ASSERT_NE(tapper, nullptr);
    ASSERT_TRUE(tapper->skillController->PlaySkill(kTapSkill, false));
    s.b().Frame(10);
    EXPECT_TRUE(s.All<AOEEntity>().empty()) << "waiting";
    const engine::Vector3 aim = AttackBattle::Bosom(*outside);
    ASSERT_TRUE(SkillController::AimTapSkill(DownOnto(aim)));
    ASSERT_TRUE(SkillController::ReleaseTapSkill());
    FramesUntilAreas(1);
    std::vector<AOEEntity *> areas = s.All<AOEEntity>();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(areas[0]->transform()->position().x, aim.x, 1e-3f);
    EXPECT_NEAR(areas[0]->transform()->position().y, aim.y, 1e-3f);
    s.b().Seconds(1.5f);
    ASSERT_TRUE(s.All<AOEEntity>().empty());

    // Another tap caster dies while its skill waits: the wait ends and a release casts nothing.
    TestFighter *doomed = s.Caster({-6, 0.2f, 0}, {kTapSkill});
    ASSERT_NE(doomed, nullptr);
    ASSERT_TRUE(doomed->skillController->PlaySkill(kTapSkill, false));
    ASSERT_TRUE(SkillController::AimTapSkill(DownOnto(aim)));
    doomed->Dead();
    s.b().Frame();
    EXPECT_FALSE(SkillController::ReleaseTapSkill());
    s.b().Frame(10);
    EXPECT_TRUE(s.All<AOEEntity>().empty());
}

} // namespace
