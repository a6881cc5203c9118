// What canvas graphics keep between frames (a text's picture, an image's prepared copy) is made
// again exactly when what it shows changes: after each change the frame equals the frame of a
// scene built in the changed state from the start, and the rebuild count says whether the cache
// was remade or reused.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Color;
using engine::PixelBuffer;
using engine::RectTransform;

// A translucent gradient, so sampling, tint and blending all show in the pixels.
PixelBuffer Gradient(int w, int h, int seed) {
    PixelBuffer p(w, h, 0);
    // The seed moves red and alpha only, so images with different seeds differ at the same size.
    // Alpha stays within 120 to 255 because of the remainder by 136. Red wraps in the cast: x = 22
    // with seed 90 gives 288, stored as 32.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.SetPixel(x, y,
                       PixelBuffer::Pack(uint8_t(x * 9 + seed), uint8_t(y * 13), uint8_t(200 - x * 3),
                                         uint8_t(120 + (x * 7 + y * 5 + seed) % 136)));
    return p;
}

// A panel (with a canvas group) holding one graphic stretched over it.
struct Scene {
    engine::Canvas *canvas = nullptr;
    RectTransform *panel = nullptr;
    engine::CanvasGroup *group = nullptr;
    RectTransform *rect = nullptr;
    // Build sets exactly one of image and text; the other stays null, and Builds relies on that to
    // choose whose counter to read.
    engine::Image *image = nullptr;
    engine::Text *text = nullptr;
};

// Runs no frame itself, so a caller can apply a change before anything is drawn or cached. The
// reference scene and the tested scene both come from here, which leaves the row's change and its
// timing as the only differences between them.
Scene Build(test::PresentationFixture &f, bool withText) {
    std::filesystem::create_directories(f.assets().path() / "Tex");
    EXPECT_TRUE(Gradient(23, 17, 0).SavePng(f.assets().path() / "Tex" / "grad.png"));
    // The same 23x17 size as grad.png, so swapping the sprite changes pixels and not geometry.
    EXPECT_TRUE(Gradient(23, 17, 90).SavePng(f.assets().path() / "Tex" / "other.png"));
    Scene s;
    f.MakeCamera(5.0f, Color(0.2f, 0.3f, 0.4f));
    s.canvas = f.MakeCanvas();
    engine::GameObject *panel = f.scene().CreateObjectWithTransform<RectTransform>("Panel", s.canvas->transform());
    s.panel = static_cast<RectTransform *>(panel->transform());
    s.panel->sizeDelta = {70, 45};
    s.panel->SetAnchoredPosition({-20, 10});
    s.group = panel->AddComponent<engine::CanvasGroup>();
    engine::GameObject *go = f.scene().CreateObjectWithTransform<RectTransform>("Graphic", s.panel);
    s.rect = static_cast<RectTransform *>(go->transform());
    // Full anchors with a zero sizeDelta make the graphic exactly as large as the panel, 70x45, so
    // a row that resizes the panel reaches the graphic through layout alone.
    s.rect->anchorMin = {0, 0};
    s.rect->anchorMax = {1, 1};
    s.rect->sizeDelta = {0, 0};
    if (withText) {
        s.text = go->AddComponent<engine::Text>();
        s.text->text = "Score 42 and more";
        s.text->fontSize = 16;
        s.text->color = Color(1.0f, 0.9f, 0.3f);
    } else {
        s.image = go->AddComponent<engine::Image>();
        s.image->sprite = "Tex/grad";
        s.image->color = Color(0.8f, 0.6f, 1.0f, 0.9f);
    }
    return s;
}

// Each change runs twice, on a scene that has drawn nothing and on one that has already cached its
// graphic, so it must set absolute values and give the same end state in both.
struct Row {
    const char *name;
    std::function<void(test::PresentationFixture &, Scene &)> change;
    // Whether the cache is made again after the change.
    bool rebuilds;
};

int Builds(const Scene &s) {
    return s.text ? s.text->builds() : s.image->prepared().builds();
}

// The frame of a scene built with the change made before its first frame (nothing cached yet).
PixelBuffer Fresh(const Row &row, bool withText) {
    test::PresentationFixture f;
    Scene s = Build(f, withText);
    // The change has to come before the only frame; after it, the reference itself would depend on
    // the cache being refreshed correctly.
    row.change(f, s);
    f.Frame();
    return f.presentation().render->CaptureFrame();
}

// Compares pixels and the rebuild count for each row. Either check alone would miss a case: a
// stale cache shows in the pixels, a needless rebuild only in the count.
void CheckRows(const std::vector<Row> &rows, bool withText) {
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The reference is captured first, and its engine is gone before the tested one is made.
        PixelBuffer expected = Fresh(row, withText);
        test::PresentationFixture f;
        Scene s = Build(f, withText);
        // Several unchanged frames let the cache settle. The count of 1 checked below also shows
        // that repeated frames of a still scene reuse it.
        f.Frame(3);
        int before = Builds(s);
        // A failure here returns from the whole function, so the remaining rows are not run
        // either.
        ASSERT_EQ(before, 1);
        row.change(f, s);
        // An image's copy is remade once the change has held for a frame; both frames match.
        for (int frame = 0; frame < 2; ++frame) {
            f.Frame();
            PixelBuffer drawn = f.presentation().render->CaptureFrame();
            ASSERT_EQ(drawn.width(), expected.width());
            EXPECT_TRUE(drawn.pixels() == expected.pixels()) << "frame " << frame << " after the change";
        }
        // The count is exact: a rebuilding row must remake the cache once over the two frames, not
        // once in each.
        EXPECT_EQ(Builds(s), row.rebuilds ? before + 1 : before);
    }
}

TEST(CanvasDrawCacheTest, AnImageCopyIsRemadeWhenWhatItShowsChanges) {
    // Position and opacity are expected to be applied when the copy is drawn, so those rows reuse
    // it. Size, colour, orientation and source pixels are part of the copy, so those rows remake
    // it. The recoloured row keeps alpha at 0.9 to change the tint alone.
    const std::vector<Row> rows = {
        {"moved by whole units",
         [](auto &, Scene &s) {
             // From (-20, 10) this is a move of 51 and -32 units, with no fraction that would
             // shift how the sprite is sampled.
             s.panel->SetAnchoredPosition({31, -22});
         },
         false},
        {"faded", [](auto &, Scene &s) { s.image->color.a = 0.35f; }, false},
        {"its group faded", [](auto &, Scene &s) { s.group->alpha = 0.5f; }, false},
        {"recoloured", [](auto &, Scene &s) { s.image->color = Color(0.2f, 1.0f, 0.5f, 0.9f); }, true},
        {"brightened by its material", [](auto &, Scene &s) { s.image->material().SetFloat("_Bright", 1.6f); }, true},
        {"the panel resized (layout)",
         [](auto &, Scene &s) {
             s.panel->sizeDelta = {95, 30};
         },
         true},
        {"its own offsets changed",
         [](auto &, Scene &s) {
             // With stretched anchors sizeDelta is added to the parent's size: 70 - 12 = 58 wide
             // and 45 - 8 = 37 high.
             s.rect->sizeDelta = {-12, -8};
         },
         true},
        {"scaled",
         [](auto &, Scene &s) {
             s.panel->SetLocalScale({1.5f, 1.25f, 1});
         },
         true},
        {"mirrored",
         [](auto &, Scene &s) {
             // The size on screen stays the same, so a cache that compared sizes only would keep
             // the unmirrored copy.
             s.rect->SetLocalScale({-1, 1, 1});
         },
         true},
        {"another sprite", [](auto &, Scene &s) { s.image->sprite = "Tex/other"; }, true},
        {"its texture's pixels replaced",
         [](test::PresentationFixture &f, Scene &) {
             // The sprite's name stays the same here, so the cache has to notice new pixels behind
             // an unchanged name. The row depends on GetSprite handing out the sprite that the
             // image draws.
             std::shared_ptr<engine::Sprite> sprite = f.presentation().render->sprites().GetSprite("Tex/grad");
             ASSERT_NE(sprite, nullptr);
             sprite->texture()->SetPixels(Gradient(23, 17, 40));
         },
         true},
        {"filled to a half, horizontally",
         [](auto &, Scene &s) {
             s.image->type = engine::ImageType::Filled;
             s.image->fillMethod = engine::FillMethod::Horizontal;
             s.image->fillAmount = 0.5f;
         },
         true},
    };
    CheckRows(rows, false);
}

TEST(CanvasDrawCacheTest, ATextPictureIsRasterisedAgainWhenWhatItShowsChanges) {
    const std::vector<Row> rows = {
        {"moved",
         [](auto &, Scene &s) {
             // Unlike the image, the text has no fill or sprite to vary; its picture depends on
             // the string, font, size, colour, wrap width, alignment and canvas scale that the
             // rows below change.
             s.panel->SetAnchoredPosition({25, -30});
         },
         false},
        {"faded", [](auto &, Scene &s) { s.text->color.a = 0.4f; }, false},
        {"its group faded", [](auto &, Scene &s) { s.group->alpha = 0.3f; }, false},
        {"taller (no new wrap)",
         [](auto &, Scene &s) {
             // Only the height grows, from 45 to 80. Lines wrap by width, which stays 70, so the
             // picture is still valid.
             s.panel->sizeDelta = {70, 80};
         },
         false},
        {"new text", [](auto &, Scene &s) { s.text->text = "Score 43 and more"; }, true},
        {"another language and its font",
         [](test::PresentationFixture &f, Scene &s) {
             // The copy throws if the system font is not installed. It runs once in each fixture,
             // and overwriting lets it succeed when the target already exists.
             std::filesystem::create_directories(f.assets().path() / "Fonts");
             std::filesystem::copy_file("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                        f.assets().path() / "Fonts" / "Cjk.ttc",
                                        std::filesystem::copy_options::overwrite_existing);
             // Text and font change together before the next frame, and still only one rebuild is
             // allowed.
             s.text->text = "得分 42";
             s.text->font = "Fonts/Cjk";
         },
         true},
        {"larger", [](auto &, Scene &s) { s.text->fontSize = 21; }, true},
        {"recoloured", [](auto &, Scene &s) { s.text->color = Color(0.3f, 1.0f, 1.0f); }, true},
        {"colour from its material",
         [](auto &, Scene &s) { s.text->material().SetColor("_Color", Color(1, 0.5f, 0.5f)); }, true},
        {"narrower, so it wraps again (layout)",
         [](auto &, Scene &s) {
             // The counterpart of the taller row: the width drops from 70 to 48 at the same
             // height, which moves the line breaks.
             s.panel->sizeDelta = {48, 45};
         },
         true},
        {"aligned to the right", [](auto &, Scene &s) { s.text->alignment = engine::TextAnchor::UpperRight; }, true},
        {"the canvas scaled",
         [](auto &, Scene &s) {
             // One unit now covers 1.5 pixels, so a picture made for the old scale has the wrong
             // resolution even though no field of the text changed.
             auto *scaler = s.canvas->gameObject()->AddComponent<engine::CanvasScaler>();
             scaler->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
             scaler->scaleFactor = 1.5f;
         },
         true},
    };
    CheckRows(rows, true);
}

} // namespace
