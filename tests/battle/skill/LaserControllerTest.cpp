/*
 * Checks the controller that drives several line renderers as one beam: a point set on it reaches
 * each line, and a frame tints the materials and scrolls two of their textures. The beam comes
 * from a template whose controller names its child lines by reference, so the tests also need
 * those references resolved when it is instantiated.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/skill/LaserController.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Engine.h"
#include "support/BattleFixture.h"

namespace {

using test::BattleFixture;

// A beam of two lines, as laser templates carry them.
engine::GameObject *Beam(BattleFixture &b) {
    auto prefab = engine::Template::Parse(nlohmann::json::parse(R"({"name": "beam",
        "components": [{"type": "LaserController", "fields": {"speed": 2,
            "lineRendererList": [{"ref": "Core", "component": "LineRenderer"}, {"ref": "Glow", "component": "LineRenderer"}]}}],
        "children": [
            {"name": "Core", "components": [{"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 0, 0]]}}]},
            {"name": "Glow", "components": [{"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 0, 0]]}}]}]})"),
                                          "beam");
    // A template that doesn't parse gives null instead of a beam, and the tests stop on that.
    return prefab ? b.engine().Instantiate(*prefab, nullptr) : nullptr;
}

TEST(LaserControllerTest, SetPositionGrowsEveryLineToTheIndexAndClearPositionShrinksItToTwo) {
    BattleFixture b;
    engine::GameObject *beam = Beam(b);
    ASSERT_NE(beam, nullptr);
    auto *laser = beam->GetComponent<LaserController>();
    ASSERT_NE(laser, nullptr);
    ASSERT_EQ(laser->lineRendererList.size(), 2u);
    // Index 5 needs six points, so both lines grow from two to six.
    laser->SetPosition(5, {4, 2, 0});
    for (const auto &handle : laser->lineRendererList) {
        engine::LineRenderer *line = handle.Get();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->positionCount(), 6);
        EXPECT_EQ(line->positions[5], engine::Vector3(4, 2, 0));
        EXPECT_EQ(line->positions[1], engine::Vector3(1, 0, 0)) << "the points before stay";
    }
    laser->SetPosition(1, {9, 9, 0});
    EXPECT_EQ(laser->lineRendererList[0].Get()->positionCount(), 6) << "a lower index does not shrink it";
    laser->ClearPosition();
    for (const auto &handle : laser->lineRendererList)
        EXPECT_EQ(handle.Get()->positionCount(), 2);
}

TEST(LaserControllerTest, TheTintTakesFullAlphaAndBothTexturesScrollBySpeedTimesTheFrameTime) {
    BattleFixture b;
    engine::GameObject *beam = Beam(b);
    ASSERT_NE(beam, nullptr);
    auto *laser = beam->GetComponent<LaserController>();
    engine::LineRenderer *core = laser->lineRendererList[0].Get();
    ASSERT_NE(core, nullptr);
    core->material().SetColor("_TintColor", engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
    core->material().SetTextureOffset("_Mask", {0.5f, 0.25f});
    // Speed 2 times 0.5 seconds moves x by 1: _Mask goes from 0.5 to 1.5 and _Distortion from 0 to
    // 1. The offset is not wrapped back below 1, y is left alone, and the tint keeps its colour
    // while alpha goes from 0.3 to 1.
    laser->UpdateMaterials(0.5f);
    EXPECT_EQ(core->material().GetColor("_TintColor"), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(core->material().GetTextureOffset("_Mask"), engine::Vector2(1.5f, 0.25f));
    EXPECT_EQ(core->material().GetTextureOffset("_Distortion"), engine::Vector2(1.0f, 0.0f));
    // Each frame by the frame's own time.
    b.Frame(3);
    // Three frames add 3 * 2 / 60 = 0.1, giving 1.6. The second line's _Distortion reaches 1.1,
    // which shows that the earlier direct call scrolled both lines.
    EXPECT_NEAR(core->material().GetTextureOffset("_Mask").x, 1.5f + 3 * 2.0f / 60, 1e-5f);
    EXPECT_NEAR(laser->lineRendererList[1].Get()->material().GetTextureOffset("_Distortion").x, 1.0f + 3 * 2.0f / 60,
                1e-5f);
}

} // namespace
