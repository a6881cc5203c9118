// The scratch-off cover and the centring scroll view.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/PresentationFixture.h"
#include "ui/framework/ScrollRectCenter.h"
#include "ui/framework/UIEraserTexture.h"

namespace {

// The cast is valid because the object is created with a RectTransform as its transform.
engine::RectTransform *MakeRect(test::PresentationFixture &f, const char *name, engine::Transform *parent,
                                engine::Vector2 size) {
    engine::GameObject *go = f.scene().CreateObjectWithTransform<engine::RectTransform>(name, parent);
    auto *rt = static_cast<engine::RectTransform *>(go->transform());
    rt->sizeDelta = size;
    return rt;
}

// The eraser must already have its texture, which the test asserts before the first call.
int Alpha(const UIEraserTexture &eraser, int x, int y) {
    return engine::PixelBuffer::A(eraser.texRender()->pixels().GetPixel(x, y));
}

TEST(UIEraserTextureTest, StrokeWipesAlongTheWholeSegmentUpToTheEdge) {
    test::PresentationFixture f;
    engine::Canvas *canvas = f.MakeCanvas();
    f.WritePng("cover", 64, 64, engine::Color(1, 0, 0, 1));
    engine::RectTransform *rect = MakeRect(f, "Cover", canvas->transform(), {64, 64});
    // The object stays off while its parts are wired, so the eraser has its image and the image
    // its texture by the time it is switched on.
    rect->gameObject()->SetActive(false);
    auto *raw = rect->gameObject()->AddComponent<engine::RawImage>();
    raw->texture = "cover";
    auto *eraser = rect->gameObject()->AddComponent<UIEraserTexture>();
    eraser->image = raw;
    rect->gameObject()->SetActive(true);
    f.Frame();
    ASSERT_NE(eraser->texRender(), nullptr);

    // One fast move across the cover, ending on its right edge (screen 192 = texture x 64).
    int64_t at = f.nextFrame();
    // The cover is 64 wide and drawn one to one, so screen x 134 is texture x 6. The whole stroke
    // is a single move, and the samples from 8 to 63 would show gaps if only its end points were
    // stamped.
    f.input().Drag(at, {134, 90}, {192, 90}, 1);
    f.Frame(4);
    for (int x : {8, 20, 32, 44, 56, 62, 63}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Alpha(*eraser, x, 32), 0);
    }
    // This point is 18 rows away from the stroke's row 32.
    EXPECT_EQ(Alpha(*eraser, 32, 50), 255) << "only under the brush";

    // Stamps reach the texture once per frame, not one upload per stamp.
    eraser->StampSegment({10, 10}, {20, 10});
    EXPECT_EQ(Alpha(*eraser, 15, 10), 255);
    f.Frame();
    EXPECT_EQ(Alpha(*eraser, 15, 10), 0);
}

TEST(ScrollRectCenterTest, ItemsCentreFromTheirLayoutAndAnEmptyListIsSafe) {
    struct Row {
        const char *name;
        int items;
        std::vector<float> positions;
    };
    // A position is the content x that centres an item. The first is (600 - 200) / 2 = 200, and
    // each later one is an item plus a gap lower: 200 - 220 = -20, then -240.
    const Row rows[] = {
        {"three items of 200 with spacing 20 in 600", 3, {200, -20, -240}},
        {"no items", 0, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::PresentationFixture f;
        engine::Canvas *canvas = f.MakeCanvas();
        engine::RectTransform *view = MakeRect(f, "View", canvas->transform(), {600, 100});
        view->gameObject()->SetActive(false);
        engine::RectTransform *content = MakeRect(f, "Content", view, {600, 100});
        content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 20;
        for (int i = 0; i < row.items; ++i)
            MakeRect(f, "Item", content, {200, 100});
        auto *scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        auto *center = view->gameObject()->AddComponent<ScrollRectCenter>();
        // Switching the view on comes after the items and the content are in place, and the
        // positions are read at once, before any frame.
        view->gameObject()->SetActive(true);
        EXPECT_EQ(center->childrenPos(), row.positions);
        engine::PointerEventData data;
        // A drag that goes nowhere has to settle on the first item, and with no items it must find
        // nothing to settle on and give a null centre item.
        center->OnBeginDrag(data);
        center->OnEndDrag(data);
        f.Frame(2);
        if (row.items == 0) {
            EXPECT_EQ(center->CurCenterChildItem(), nullptr);
        } else {
            EXPECT_FLOAT_EQ(content->localPosition().x, 200.0f) << "the first item starts centred";
            EXPECT_EQ(center->CurCenterChildItem(), content->GetChild(0)->gameObject());
        }
    }
}

} // namespace
