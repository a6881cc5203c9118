/*
 * Checks that a drag on the battlefield aims a skill that is waiting for a tap, and that the
 * release fires it. The skill is built in code and installed before the hero is created with it;
 * playing it only puts it into the waiting state held by SkillController. The scripted drag then
 * supplies the target point, and the position of the resulting area shows where the skill went
 * off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/entity/AOEEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/skill/SkillController.h"
#include "data/SkillResourceModel.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "support/SkillFixture.h"

namespace {

using test::SkillBattle;
using test::TestFighter;
namespace files = test::skillfiles;

constexpr int kSkill = 11;

// Builds a skill that waits for a tap. Its one slot, at 0.1, places an area at the tapped
// position, so the area's place reveals the aim that was used.
SkillResourceModel TapSkill(int id) {
    SkillResourceModel tap = files::Skill(id, 20);
    tap.propertyModel.needToTap = true;
    tap.propertyModel.tapObject = test::kMarkerBody;
    files::AddSlot(tap, 0.1f, files::One(files::Area(PositionType::tapPosition)));
    return tap;
}

engine::Vector2 Screen(engine::Vector3 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The player's own gesture aims the hero's waiting tap skill: a drag over the field moves the aim
// instead of the hero, and the release fires the skill where the drag ended.
TEST(BattlefieldTapSkillTest, ADragWhileASkillWaitsAimsItAndTheReleaseFiresItWhereTheDragEnded) {
    SkillBattle s;
    s.b().SetRendering(true);
    ASSERT_NE(files::Install(TapSkill(kSkill)), nullptr);
    TestFighter *hero = s.Caster({-4, 0, 0}, {kSkill});
    ASSERT_NE(hero, nullptr);
    // The hero is registered as the player's entity because the battlefield input acts on that
    // one.
    s.entities().playerEntity = hero;
    s.b().Frame(2);
    // PlaySkill returns true although nothing has fired yet; the check after it confirms that the
    // skill is waiting.
    ASSERT_TRUE(hero->skillController->PlaySkill(kSkill, false));
    ASSERT_NE(SkillController::WaitingTapSkill(), nullptr);

    s.b().game().input().Drag(s.b().game().nextFrame(), Screen({0, -1, 0}), Screen({3, -1.5f, 0}), 10);
    // Stops within the 10 frames of the drag, while the pointer is still down.
    s.b().Frame(6);
    EXPECT_EQ(SkillController::tapStage, TapSkillStage::Play) << "aimed while held";
    EXPECT_NE(SkillController::WaitingTapSkill(), nullptr) << "not fired before the release";
    EXPECT_FALSE(hero->characterInfo.isMoveToPoint) << "the drag aims; it does not send the hero";
    s.b().Frame(6);
    EXPECT_EQ(SkillController::WaitingTapSkill(), nullptr) << "fired on the release";
    // The area belongs to a slot a little after the start of the skill, so it needs some more
    // frames to appear.
    s.b().Frame(8);
    std::vector<AOEEntity *> areas = s.All<AOEEntity>();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(areas[0]->transform()->position().x, 3.0f, 0.05f);
    EXPECT_NEAR(areas[0]->transform()->position().y, -1.5f, 0.05f);
    // The waiting state is static and would otherwise reach the next test.
    SkillController::ClearTapWait();
}

} // namespace
