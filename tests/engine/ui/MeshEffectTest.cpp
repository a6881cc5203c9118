// The mesh hook of canvas graphics: mesh effects rework the mesh an image, a raw image or a text
// builds, texts build one quad per glyph, the invisible hit graphic, and the wave of an image
// whose material's shader is "UI/Wave".
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastNull.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMesh.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Color;
using engine::PixelBuffer;

uint32_t Rgb(uint32_t p) {
    return p & 0x00ffffffu;
}

// Records the mesh it is handed and can paint every vertex one colour.
class MeshSpy : public engine::BaseMeshEffect {
public:
    int vertices = -1;
    int triangles = -1;
    bool paint = false;
    Color colour = Color::Red();
    void ModifyMesh(engine::UIMesh &mesh) override {
        vertices = static_cast<int>(mesh.vertices.size());
        triangles = mesh.triangleCount();
        if (paint)
            for (engine::UIVertex &v : mesh.vertices)
                v.color = colour;
    }
};

class MeshEffectTest : public ::testing::Test {
protected:
    void SetUp() override { canvas = f.MakeCanvas(); }
    PixelBuffer Draw() {
        f.Frame();
        return f.presentation().render->CaptureFrame();
    }
    test::PresentationFixture f;
    engine::Canvas *canvas = nullptr;
};

TEST_F(MeshEffectTest, AnActiveEffectRecoloursTheImageItsObjectDraws) {
    engine::Image *image = f.MakeImage(canvas->transform(), "Panel", 0, 0, 40, 20);
    auto *spy = image->gameObject()->AddComponent<MeshSpy>();
    spy->paint = true;
    EXPECT_EQ(Rgb(Draw().GetPixel(160, 90)), 0xff0000u);
    EXPECT_EQ(spy->vertices, 4);
    EXPECT_EQ(spy->triangles, 2);
    spy->SetEnabled(false);
    spy->vertices = -1;
    EXPECT_EQ(Rgb(Draw().GetPixel(160, 90)), 0xffffffu) << "a disabled effect leaves the usual drawing";
    EXPECT_EQ(spy->vertices, -1);
}

TEST_F(MeshEffectTest, ATextBuildsOneQuadPerVisibleGlyph) {
    engine::GameObject *go = f.scene().CreateObjectWithTransform<engine::RectTransform>("Label", canvas->transform());
    static_cast<engine::RectTransform *>(go->transform())->sizeDelta = {200, 40};
    auto *text = go->AddComponent<engine::Text>();
    text->text = "Ab c";
    text->fontSize = 20;
    auto *spy = go->AddComponent<MeshSpy>();
    PixelBuffer frame = Draw();
    EXPECT_EQ(spy->vertices, 3 * 4) << "the space has no quad";
    EXPECT_EQ(spy->triangles, 3 * 2);
    // The glyphs still show through their quads.
    int lit = 0;
    for (int y = 60; y < 120; ++y)
        for (int x = 60; x < 260; ++x)
            lit += Rgb(frame.GetPixel(x, y)) != 0 ? 1 : 0;
    EXPECT_GT(lit, 20);
}

TEST_F(MeshEffectTest, TheInvisibleGraphicCatchesPointersAndDrawsNothing) {
    engine::GameObject *go = f.scene().CreateObjectWithTransform<engine::RectTransform>("Catcher", canvas->transform());
    static_cast<engine::RectTransform *>(go->transform())->sizeDelta = {60, 60};
    go->AddComponent<engine::RaycastNull>()->color = Color::Red();
    PixelBuffer frame = Draw();
    EXPECT_EQ(Rgb(frame.GetPixel(160, 90)), 0u);
    EXPECT_EQ(f.presentation().events->RaycastTop({160, 90}), go);
}

TEST_F(MeshEffectTest, AWavingImageSlidesItsRowsSideways) {
    // Red, then blue from the middle, the last column green.
    PixelBuffer flag(40, 20, PixelBuffer::Pack(255, 0, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            flag.SetPixel(x, y, x == 39 ? PixelBuffer::Pack(0, 255, 0) : PixelBuffer::Pack(0, 0, 255));
    ASSERT_TRUE(flag.SavePng(f.assets().path() / "flag.png"));
    engine::Image *image = f.MakeImage(canvas->transform(), "Flag", 0, 0, 40, 20);
    image->sprite = "flag";
    PixelBuffer still = Draw();
    EXPECT_EQ(Rgb(still.GetPixel(152, 90)), 0xff0000u);
    EXPECT_EQ(Rgb(still.GetPixel(175, 90)), 0x0000ffu);
    // Mid-height v is about 0.5, so sin(v × pi + time) is about 1: the row reads a quarter width
    // to its right, and the columns past the right edge repeat the edge.
    image->material().SetShader(engine::Shader::kUiWave);
    image->material().SetFloat("_Frequency", 3.14159265f);
    image->material().SetFloat("_Magnitude", 0.25f);
    PixelBuffer waved = Draw();
    EXPECT_EQ(Rgb(waved.GetPixel(152, 90)), 0x0000ffu);
    EXPECT_EQ(Rgb(waved.GetPixel(175, 90)), 0x00ff00u);
    EXPECT_EQ(Rgb(waved.GetPixel(142, 90)), 0xff0000u);
    engine::Shader::SetImageEffectsSupported(false);
    EXPECT_EQ(Rgb(Draw().GetPixel(152, 90)), 0xff0000u) << "without image effects the image draws plainly";
    engine::Shader::ResetSupport();
}

} // namespace
