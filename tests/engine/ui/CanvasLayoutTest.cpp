// Rect transforms, the canvas scaler and layout groups.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/PresentationFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The cast is unchecked, so the object must have been created with a RectTransform as its
// transform.
RectTransform *Rect(engine::GameObject *go) {
    return static_cast<RectTransform *>(go->transform());
}

TEST(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    struct Row {
        const char *name;
        float match, w, h, expected;
    };
    // Against 1280x720, a 2560x720 screen gives ratios of 2 for width and 1 for height. Halfway in
    // log space is 2^0.5 * 1^0.5 = 1.414, where a plain average would give 1.5.
    const Row rows[] = {
        {"match width", 0.0f, 2560, 720, 2.0f},
        {"match height", 1.0f, 2560, 720, 1.0f},
        {"halfway is the geometric mean", 0.5f, 2560, 720, 1.41421356f},
        {"reference size", 0.5f, 1280, 720, 1.0f},
    };
    // No engine or canvas is needed, since the screen size is passed in. The mode is left at its
    // default, and the rows rely on that default using the reference resolution.
    engine::CanvasScaler scaler;
    scaler.referenceResolution = {1280, 720};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        scaler.matchWidthOrHeight = r.match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(r.w, r.h), r.expected, 1e-4f);
    }
    // In this mode the factor is returned as set. The reference resolution and match value from
    // the rows stay in place and must have no effect.
    scaler.uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(100, 100), 1.5f);
}

class CanvasLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = f.MakeCanvas();
        // The canvas gets its frame before the test body, and the anchor test then reads positions
        // without running another one.
        f.Frame();
    }
    engine::GameObject *Child(const std::string &name, engine::Transform *parent) {
        return f.scene().CreateObjectWithTransform<RectTransform>(name, parent);
    }
    test::PresentationFixture f;
    engine::Canvas *canvas = nullptr;
};

TEST_F(CanvasLayoutTest, AnchorsPlaceAndStretchAgainstTheParent) {
    // 320x180 canvas. A corner badge anchored top-right, and a panel stretched with margins.
    RectTransform *badge = Rect(Child("Badge", canvas->transform()));
    // Both anchors on one point mean there is no stretch, so sizeDelta is the badge's actual size.
    badge->anchorMin = badge->anchorMax = {1, 1};
    // With the pivot on the badge's own top-right corner, the anchored position is the gap between
    // the two corners.
    badge->pivot = {1, 1};
    badge->sizeDelta = {20, 10};
    badge->SetAnchoredPosition({-5, -5});
    RectTransform *panel = Rect(Child("Panel", canvas->transform()));
    panel->StretchToParent();
    // The minimum offset runs from the parent's lower-left corner and the maximum from its
    // upper-right, so a positive minimum and a negative maximum both inset the panel.
    panel->SetOffsetMin({10, 20});
    panel->SetOffsetMax({-30, -40});
    // Local positions count from the centre of the 320x180 canvas, whose corner is at (160, 90);
    // the badge's pivot therefore lands at (155, 85).
    EXPECT_FLOAT_EQ(badge->localPosition().x, 160 - 5);
    EXPECT_FLOAT_EQ(badge->localPosition().y, 90 - 5);
    // The side margins add up to 10 + 30 = 40 and the vertical ones to 20 + 40 = 60, leaving
    // 280x120.
    EXPECT_EQ(panel->rect().Size(), Vector2(320 - 40, 180 - 60));
    EXPECT_EQ(panel->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(panel->offsetMax(), Vector2(-30, -40));
    Vector3 corners[4];
    badge->GetWorldCorners(corners);
    // Corner 2 is the top right. World positions count from the screen's lower-left corner, so it
    // is at (315, 175).
    EXPECT_FLOAT_EQ(corners[2].x, 320 - 5);
    EXPECT_FLOAT_EQ(corners[2].y, 180 - 5);
}

TEST_F(CanvasLayoutTest, ResizedCanvasKeepsAnchoredPositionsAndLocalMovesStick) {
    RectTransform *badge = Rect(Child("Badge", canvas->transform()));
    badge->anchorMin = badge->anchorMax = {1, 1};
    badge->SetAnchoredPosition({-10, -10});
    auto *scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2.0f; // the canvas becomes 160x90 units
    f.Frame();
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-10, -10));
    // Half of the new 160-unit width is 80, so the badge moved inwards with the corner while its
    // anchored position stayed the same.
    EXPECT_FLOAT_EQ(badge->localPosition().x, 80 - 10);
    Vector3 world = badge->position();
    // The pivot is 160 - 10 = 150 units from the left edge, and 150 * 2 = 300 pixels.
    EXPECT_FLOAT_EQ(world.x, 320 - 20) << "two screen pixels per unit";
    // Moving the local position (as a tween does) moves the anchored position with it.
    badge->SetLocalPosition({0, 0, 0});
    f.Frame();
    // The centre of a 160x90 canvas seen from its top-right corner is (-80, -45). The frame before
    // this check shows that layout keeps the move and does not restore the old anchored position.
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-80, -45));
}

TEST_F(CanvasLayoutTest, LayoutGroupsArrangeActiveChildrenInOrder) {
    RectTransform *row = Rect(Child("Row", canvas->transform()));
    row->sizeDelta = {200, 50};
    auto *h = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    h->spacing = 10;
    h->paddingLeft = 5;
    h->paddingTop = 5;
    std::vector<RectTransform *> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(Rect(Child("Item" + std::to_string(i), row)));
        items.back()->sizeDelta = {40, 20};
    }
    // Switched off before the first layout, so the group never gives this item a place.
    items[1]->gameObject()->SetActive(false);
    RectTransform *grid = Rect(Child("Grid", canvas->transform()));
    grid->sizeDelta = {100, 100};
    auto *g = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    g->cellSize = {30, 30};
    g->spacing = {5, 5};
    std::vector<RectTransform *> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(Rect(Child("Cell" + std::to_string(i), grid)));
    f.Frame();
    // Row: the inactive child takes no place; left edges at 5 and 55 from the row's left edge.
    auto leftTop = [](RectTransform *r) {
        // Corner 1 is the top left. The canvas has one pixel per unit here, so differences between
        // world corners can be compared directly with layout units.
        Vector3 c[4];
        r->GetWorldCorners(c);
        return Vector2(c[1].x, c[1].y);
    };
    Vector2 rowTopLeft = leftTop(row);
    EXPECT_EQ(leftTop(items[0]) - rowTopLeft, Vector2(5, -5));
    // Padding 5, the first item's width 40 and spacing 10 give 55. If the inactive item kept its
    // place, this one would start at 105.
    EXPECT_EQ(leftTop(items[2]) - rowTopLeft, Vector2(55, -5));
    // Grid: 100 wide fits two 30-unit columns with 5 between (three would need 100 + 5).
    Vector2 gridTopLeft = leftTop(grid);
    // Cells repeat every 30 + 5 = 35 units. The third starts at 70 and ends at 100, exactly on the
    // grid's edge, so it still fits; the fourth starts a new row at -35.
    const Vector2 expected[4] = {{0, 0}, {35, 0}, {70, 0}, {0, -35}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(leftTop(cells[static_cast<size_t>(i)]) - gridTopLeft, expected[i]);
        // The cells were given no size of their own, so the 30x30 comes from the group.
        EXPECT_EQ(cells[static_cast<size_t>(i)]->rect().Size(), Vector2(30, 30));
    }
}

TEST_F(CanvasLayoutTest, TemplatesSetRectFieldsAndAnchoredPosition) {
    // In the Image entry, "type" appears twice with different roles: the outer one picks the
    // component, the one inside "fields" sets the image's own type by its enum name.
    const char *json = R"({
        "name": "View",
        "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        "children": [{
            "name": "Icon",
            "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1],
                                                              "sizeDelta": [32, 32], "anchoredPosition": [20, -20]}},
            "components": [{"type": "Image", "fields": {"color": [1, 0, 0, 1], "type": "Filled", "fillAmount": 0.5}}]
        }]
    })";
    std::shared_ptr<engine::Template> t = engine::Template::Parse(nlohmann::json::parse(json), "test");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Validate(f.engine().components()), 0);
    engine::GameObject *view = f.engine().Instantiate(*t, canvas->transform());
    ASSERT_TRUE(view);
    f.Frame();
    RectTransform *icon = Rect(view->transform()->Find("Icon")->gameObject());
    EXPECT_EQ(icon->anchoredPosition(), Vector2(20, -20));
    // The view fills the 320-wide canvas, so its left edge is 160 left of its centre, and the
    // icon's pivot is 20 units in from there.
    EXPECT_FLOAT_EQ(icon->localPosition().x, -160 + 20);
    EXPECT_EQ(Rect(view)->rect().Size(), Vector2(320, 180));
    auto *image = icon->gameObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->type, engine::ImageType::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
}

} // namespace
