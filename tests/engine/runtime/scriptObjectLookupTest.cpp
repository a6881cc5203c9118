// Where a scripted tap on a named object lands, on the game's two screen shapes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/scriptObjectLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/PresentationFixture.h"

namespace {

TEST(ScriptObjectLookupTest, ATapOnAnObjectLandsOnItsScreenPointAtBothWidths) {
    for (int width : {1280, 1680}) {
        SCOPED_TRACE(width);
        test::PresentationFixture f(width, 720);
        f.MakeCamera(5.0f);
        engine::Canvas *canvas = f.MakeCanvas("Canvas");
        auto *scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
        scaler->matchWidthOrHeight = 1.0f;
        // Held in the lower right corner, as the skill bar's buttons are.
        engine::Image *image = f.MakeImage(canvas->transform(), "Corner", -100, 80, 80, 80);
        auto *rect = engine::RectTransform::Of(image->transform());
        ASSERT_NE(rect, nullptr);
        rect->anchorMin = rect->anchorMax = {1, 0};
        rect->SetAnchoredPosition({-100, 80});
        int clicks = 0;
        image->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
        // A world object: 72 pixels a unit with a camera of size 5 on a 720-pixel-high frame.
        f.scene().CreateObject("Hero")->transform()->SetPosition({2, -1, 0});
        f.Frame();

        engine::ScriptObject corner = engine::LookUpScriptObject(f.scene(), "Canvas/Corner");
        EXPECT_TRUE(corner.active);
        ASSERT_TRUE(corner.screenPoint);
        EXPECT_NEAR(corner.screenPoint->x, width - 100.0f, 0.01f);
        EXPECT_NEAR(corner.screenPoint->y, 80.0f, 0.01f);
        engine::ScriptObject hero = engine::LookUpScriptObject(f.scene(), "Hero");
        ASSERT_TRUE(hero.screenPoint);
        EXPECT_NEAR(hero.screenPoint->x, width / 2.0f + 144.0f, 0.01f);
        EXPECT_NEAR(hero.screenPoint->y, 360.0f - 72.0f, 0.01f);
        EXPECT_FALSE(engine::LookUpScriptObject(f.scene(), "Canvas/Nothing").active);
        // A closed copy before the open one, as a view reopened during its closing leaves them.
        f.MakeImage(canvas->transform(), "Twin", -200, 0, 10, 10)->gameObject()->SetActive(false);
        f.MakeImage(canvas->transform(), "Twin", 200, 0, 10, 10);
        engine::ScriptObject twin = engine::LookUpScriptObject(f.scene(), "Canvas/Twin");
        EXPECT_TRUE(twin.active);
        ASSERT_TRUE(twin.screenPoint);
        EXPECT_NEAR(twin.screenPoint->x, width / 2.0f + 200.0f, 0.01f);

        engine::ScriptedInputSource script;
        engine::ScriptedInputSource::Step tap;
        tap.from.path = "Canvas/Corner";
        script.AddStep(tap);
        f.input() = script;
        f.input().SetObjectLookup(engine::ScriptObjectsOf(f.scene()));
        f.Frame(3);
        EXPECT_EQ(clicks, 1);
    }
}

} // namespace
