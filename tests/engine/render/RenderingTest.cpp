// Cameras, sorting, render textures, post effects, particles, lines and the debug overlay.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/PresentationFixture.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;
using engine::PixelBuffer;
using engine::Vector3;

// Drops the alpha byte, so the tests compare colours whatever alpha the captured frame carries.
uint32_t Rgb(uint32_t p) {
    return p & 0x00ffffffu;
}

// Flips every colour bit and keeps alpha, turning red into cyan. The call count lets a test tell
// an effect that was skipped from one that ran.
class Invert : public engine::PostEffect {
public:
    int calls = 0;
    void OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) override {
        ++calls;
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x)
                destination.At(x, y) = source.At(x, y) ^ 0x00ffffffu;
    }
};

// Halves the red channel, or does nothing while idle says so.
class HalveRed : public engine::PostEffect {
public:
    bool idle = false;
    int calls = 0;
    void OnRenderImage(const engine::ImageView &source, const engine::ImageView &destination) override {
        ++calls;
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                // The mask keeps alpha, green and blue, and red is halved in whole numbers: 255
                // becomes 127, and a second pass makes it 63.
                uint32_t p = source.At(x, y);
                destination.At(x, y) = (p & 0xff00ffffu) | ((((p >> 16) & 255u) / 2) << 16);
            }
    }
    // While this returns true the effect need not be called, and its input stands as its result.
    bool PassesThrough() const override { return idle; }
};

// Each test gets its own scene and presentation from the fixture member. Sprite places a picture
// in the world and Draw gives the finished frame.
class RenderingTest : public ::testing::Test {
protected:
    engine::SpriteRenderer *Sprite(const std::string &key, Vector3 p, const std::string &layer = "Default",
                                   int order = 0) {
        // The key serves both as the object's name and as the picture to load, so a test must have
        // written a PNG of that name with WritePng first.
        engine::GameObject *go = f.scene().CreateObject(key);
        go->transform()->SetPosition(p);
        auto *sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = key;
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return sr;
    }
    PixelBuffer Draw() {
        // Every call advances the scene by one frame before reading it. Tests that count effect
        // calls or rely on things that last one frame must count their calls to Draw.
        f.Frame();
        return f.presentation().render->CaptureFrame();
    }
    // Sorting layers are static, so the layers one test defines would reach the next if they were
    // not put back.
    void TearDown() override { engine::SortingLayers::Define({"Default"}); }
    test::PresentationFixture f;
};

TEST_F(RenderingTest, CameraMapsWorldViewportAndScreenBothWays) {
    engine::GameObject *camObject = f.MakeCamera(5.0f);
    camObject->transform()->SetPosition({2, 1, -10});
    auto *cam = camObject->GetComponent<engine::Camera>();
    EXPECT_EQ(cam->pixelWidth(), 320);
    EXPECT_EQ(cam->pixelHeight(), 180);
    struct Row {
        const char *name;
        Vector3 world, viewport;
    };
    // The camera's size is half the height in world units. The width follows the 320 x 180 frame,
    // so half of it is 5 * 320 / 180, about 8.89 units.
    const float halfWidth = 5.0f * 320.0f / 180.0f;
    // The viewport runs from 0 to 1 across the view, and its z is the distance from the camera.
    // With the camera at z -10, world z 0 gives 10 and z 5 gives 15.
    const Row rows[] = {
        {"camera centre", {2, 1, 0}, {0.5f, 0.5f, 10}},
        {"top edge", {2, 6, 0}, {0.5f, 1.0f, 10}},
        {"bottom-left corner", {2 - halfWidth, -4, 5}, {0, 0, 15}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Vector3 v = cam->WorldToViewportPoint(r.world);
        EXPECT_NEAR(v.x, r.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, r.viewport.y, 1e-5f);
        EXPECT_NEAR(v.z, r.viewport.z, 1e-5f);
        // The z that WorldToViewportPoint returned is passed back in, because it decides the depth
        // of the world point.
        Vector3 back = cam->ViewportToWorldPoint(v);
        EXPECT_NEAR(back.x, r.world.x, 1e-4f);
        EXPECT_NEAR(back.y, r.world.y, 1e-4f);
        Vector3 screen = cam->WorldToScreenPoint(r.world);
        EXPECT_NEAR(screen.x, r.viewport.x * 320, 1e-3f);
        EXPECT_NEAR(screen.y, r.viewport.y * 180, 1e-3f);
        // The ray through that pixel passes the same world point.
        engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
        // Solves origin.z + along * direction.z = world.z, to find where the ray crosses the
        // point's depth.
        float along = (r.world.z - ray.origin.z) / ray.direction.z;
        Vector3 onRay = ray.origin + ray.direction * along;
        EXPECT_NEAR(onRay.x, r.world.x, 1e-4f);
        EXPECT_NEAR(onRay.y, r.world.y, 1e-4f);
    }
    EXPECT_EQ(engine::Camera::main(), cam);
}

TEST_F(RenderingTest, CameraCanvasPlacesLabelsFromAnotherCamerasViewport) {
    // The world-label pattern: a world point through the game camera's viewport onto the UI camera.
    f.MakeCamera(5.0f);
    engine::GameObject *uiCamObject = f.scene().CreateObject("UICamera");
    // The UI camera stands 100 units away from the game camera, so a label placed with plain world
    // coordinates would miss the spot.
    uiCamObject->transform()->SetPosition({100, 0, -10});
    auto *uiCam = uiCamObject->AddComponent<engine::Camera>();
    uiCam->depth = 1;
    uiCam->clearFlags = engine::CameraClearFlags::Depth;
    // An empty mask keeps this camera from drawing the world's objects a second time.
    uiCam->cullingMask = 0;
    engine::Canvas *canvas = f.MakeCanvas();
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCam;
    engine::Image *label = f.MakeImage(canvas->transform(), "Label", 0, 0, 10, 10, Color::Green());
    f.Frame();
    engine::Camera *game = engine::Camera::main();
    Vector3 viewport = game->WorldToViewportPoint({3, 2, 0});
    // Only x and y carry over between the cameras. The game camera's depth means nothing to the
    // other one, so it is replaced by the distance of the canvas plane.
    label->transform()->SetPosition(uiCam->ViewportToWorldPoint({viewport.x, viewport.y, canvas->planeDistance}));
    PixelBuffer img = Draw();
    // A view 10 units high on 180 pixels gives 18 pixels per unit, so the point (3, 2) lands at
    // (214, 126). Rows count upward from the bottom in these coordinates.
    int x = static_cast<int>(160 + 3 * 18), y = static_cast<int>(90 + 2 * 18);
    EXPECT_EQ(Rgb(img.GetPixel(x, y)), 0x00ff00u);
    // The label is 10 pixels wide, so 8 pixels to the right of its centre is background again.
    EXPECT_EQ(Rgb(img.GetPixel(x + 8, y)), Rgb(engine::PixelBuffer::Pack(0, 0, 0)));
}

TEST_F(RenderingTest, SortingLayerBeatsOrderAndMasksHideLayers) {
    engine::SortingLayers::Define({"Background", "Default", "Front"});
    f.WritePng("red", 200, 200, Color::Red());
    f.WritePng("blue", 200, 200, Color::Blue());
    f.WritePng("white", 200, 200, Color::White());
    f.MakeCamera();
    // Red has by far the lower order but sits in the later sorting layer, so it must cover blue.
    // Comparing order first would show blue.
    Sprite("red", {0, 0, 0}, "Front", -100);
    Sprite("blue", {0, 0, 0}, "Default", 100);
    engine::SpriteRenderer *hidden = Sprite("white", {3, 0, 0}, "Front");
    // This is the object's layer, which the camera mask tests, and not the sorting layer, which
    // decides what covers what.
    hidden->gameObject()->SetLayer(5);
    engine::Camera::main()->cullingMask = ~(1u << 5);
    PixelBuffer img = Draw();
    EXPECT_EQ(Rgb(img.GetPixel(160, 90)), 0xff0000u);
    // Three units right of the centre is 54 pixels. Red ends 18 pixels from the centre, so only
    // the hidden white sprite could colour this pixel.
    EXPECT_EQ(Rgb(img.GetPixel(160 + 54, 90)), 0u);
}

TEST_F(RenderingTest, MaterialPropertiesTintBrightenAndOutline) {
    f.WritePng("grey", 200, 200, Color(0.25f, 0.25f, 0.25f));
    f.MakeCamera();
    engine::SpriteRenderer *tinted = Sprite("grey", {-4, 0, 0});
    tinted->material().SetColor("_Color", Color(1, 0, 0, 1));
    engine::SpriteRenderer *bright = Sprite("grey", {0, 0, 0});
    bright->material().SetFloat("_Bright", 2.0f);
    engine::SpriteRenderer *outlined = Sprite("grey", {4, 0, 0});
    outlined->material().SetFloat("_Outline", 1.0f);
    outlined->material().SetColor("_OutlineColor", Color(0, 1, 0, 1));
    PixelBuffer img = Draw();
    // A channel of 0.25 is stored as 64, hex 40. The red tint keeps it and clears the others, and
    // a brightness of 2 doubles it to 128, hex 80.
    EXPECT_EQ(Rgb(img.GetPixel(160 - 72, 90)), 0x400000u);
    EXPECT_EQ(Rgb(img.GetPixel(160, 90)), 0x808080u);
    // The sprite spans 36 pixels around x = 232; the outline is the pixel just outside it.
    EXPECT_EQ(Rgb(img.GetPixel(232, 90)), 0x404040u);
    // The sprite covers columns 214 to 249, so 250 is the outline and 252 is already background.
    EXPECT_EQ(Rgb(img.GetPixel(232 + 18, 90)), 0x00ff00u);
    EXPECT_EQ(Rgb(img.GetPixel(232 + 20, 90)), 0u);
}

TEST_F(RenderingTest, CameraDrawsIntoRenderTextureAndPixelsReadBack) {
    f.WritePng("red", 200, 200, Color::Red());
    engine::GameObject *photo = f.MakeCamera(5.0f, Color(0, 0, 1, 1));
    // The texture has the screen's 16:9 shape, so the camera shows the same view at 3.6 pixels per
    // unit. The red sprite is about 7 pixels wide in its middle.
    auto target = std::make_shared<engine::RenderTexture>(64, 36);
    photo->GetComponent<engine::Camera>()->targetTexture = target;
    Sprite("red", {0, 0, 0});
    engine::Canvas *canvas = f.MakeCanvas();
    engine::GameObject *rawObject =
        f.scene().CreateObjectWithTransform<engine::RectTransform>("Photo", canvas->transform());
    // The cast holds because the object was created with a RectTransform just above.
    static_cast<engine::RectTransform *>(rawObject->transform())->sizeDelta = {64, 36};
    rawObject->AddComponent<engine::RawImage>()->SetRenderTexture(target);
    PixelBuffer frame = Draw();
    // The pixels are read after the frame has been drawn; before that the camera has not yet
    // filled the texture.
    PixelBuffer pixels = f.presentation().render->ReadPixels(*target);
    ASSERT_EQ(pixels.width(), 64);
    EXPECT_EQ(Rgb(pixels.GetPixel(32, 18)), 0xff0000u);
    EXPECT_EQ(Rgb(pixels.GetPixel(2, 2)), 0x0000ffu);
    // The raw image shows the photo in the middle of the screen.
    EXPECT_EQ(Rgb(frame.GetPixel(160, 90)), 0xff0000u);
    // The image covers 128 to 192 by 72 to 108 on screen, so this point lies 4 pixels inside its
    // corner and shows the photo's blue background.
    EXPECT_EQ(Rgb(frame.GetPixel(160 - 28, 90 - 14)), 0x0000ffu);
}

TEST_F(RenderingTest, PostEffectsRunOnlyWhenEnabled) {
    engine::GameObject *camObject = f.MakeCamera(5.0f, Color(1, 0, 0, 1));
    auto *effect = camObject->AddComponent<Invert>();
    // The effect is switched off before the first frame, so the count of 0 shows that it was never
    // called, not merely that its result was dropped.
    effect->SetEnabled(false);
    EXPECT_EQ(Rgb(Draw().GetPixel(10, 10)), 0xff0000u);
    EXPECT_EQ(effect->calls, 0);
    effect->SetEnabled(true);
    EXPECT_EQ(Rgb(Draw().GetPixel(10, 10)), 0x00ffffu);
    // One call for one drawn frame: reading the picture back must not run the effects again.
    EXPECT_EQ(effect->calls, 1);
}

TEST_F(RenderingTest, ChainedPostEffectsSeeEachOthersResultOnScreensAndTextures) {
    engine::GameObject *screenCamera = f.MakeCamera(5.0f, Color(1, 0, 0, 1));
    auto *first = screenCamera->AddComponent<HalveRed>();
    auto *second = screenCamera->AddComponent<HalveRed>();
    // Red goes from 255 to 127 and then to 63, hex 3f. If both effects read the camera's own
    // picture the result would stay at 7f.
    EXPECT_EQ(Rgb(Draw().GetPixel(10, 10)), 0x3f0000u) << "a quarter: the second halves the first's result";
    second->idle = true;
    EXPECT_EQ(Rgb(Draw().GetPixel(10, 10)), 0x7f0000u);
    EXPECT_EQ(second->calls, 1) << "an effect that passes through is not called";
    EXPECT_EQ(first->calls, 2);

    auto target = std::make_shared<engine::RenderTexture>(16, 8);
    // The second effect is still idle here, so the texture must show red halved once, as the
    // screen did.
    screenCamera->GetComponent<engine::Camera>()->targetTexture = target;
    Draw();
    PixelBuffer pixels = f.presentation().render->ReadPixels(*target);
    ASSERT_EQ(pixels.width(), 16);
    EXPECT_EQ(Rgb(pixels.GetPixel(3, 3)), 0x7f0000u) << "a render texture goes through the same effects";
}

TEST_F(RenderingTest, ParticlesEmitLiveAndRestartWhenReEnabled) {
    engine::GameObject *go = f.scene().CreateObject("Sparks");
    auto *ps = go->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 60;
    ps->burstCount = 5;
    ps->startLifetime = 0.25f;
    f.Frame();
    // At 60 particles a second one frame emits a single particle, and the burst adds its 5.
    EXPECT_EQ(ps->particleCount(), 6) << "the burst and one from the rate";
    // Sixty frames make one second, longer than the 0.5 of emission plus the 0.25 that the last
    // particle lives. With loop off the system then stops by itself.
    f.Frame(60);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // Switching the object off and on starts the system from the beginning, so the next frame has
    // the burst again and the count returns to 6.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    f.Frame();
    EXPECT_EQ(ps->particleCount(), 6);
}

TEST_F(RenderingTest, TexturedLineRepeatsItsTextureAlongItsLength) {
    // A texture red on the left, blue on the right, tiled once per width along a line of 4 widths.
    PixelBuffer stripe(64, 4, PixelBuffer::Pack(255, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 32; x < 64; ++x)
            stripe.SetPixel(x, y, PixelBuffer::Pack(0, 0, 255));
    // The picture goes into the fixture's asset folder, so that the line can find it by the key
    // "stripe".
    stripe.SavePng(f.assets().path() / "stripe.png");
    f.MakeCamera();
    auto *line = f.scene().CreateObject("Bolt")->AddComponent<engine::LineRenderer>();
    // The line is 8 units long and 2 wide, which gives 4 tiles. Without tiling, a single red and
    // blue pair would stretch over the whole length.
    line->positions = {{-4, 0, 0}, {4, 0, 0}};
    line->startWidth = line->endWidth = 2.0f;
    line->texture = "stripe";
    line->textureMode = engine::LineTextureMode::Tile;
    PixelBuffer img = Draw();
    // Each tile spans 2 units (36 pixels): red in its first half, blue in the second.
    int x0 = 160 - 4 * 18;
    for (int tile = 0; tile < 4; ++tile) {
        SCOPED_TRACE(tile);
        // The samples sit in the middle of each half, 9 and 27 pixels into a tile of 36, away from
        // the blended edges. For the first tile these are columns 97 and 115.
        EXPECT_EQ(Rgb(img.GetPixel(x0 + tile * 36 + 9, 90)), 0xff0000u);
        EXPECT_EQ(Rgb(img.GetPixel(x0 + tile * 36 + 27, 90)), 0x0000ffu);
    }
}

TEST_F(RenderingTest, DebugOverlayLinesShowForOneFrame) {
    f.MakeCamera();
    // The line is added before the frame that shows it, since drawing a frame empties the list.
    engine::DebugOverlay::AddLine({-4, 0, 0}, {4, 0, 0}, Color::Green());
    PixelBuffer img = Draw();
    // A one-pixel line at y = 90 lands on the row just below or at it.
    EXPECT_EQ((Rgb(img.GetPixel(160, 90)) | Rgb(img.GetPixel(160, 89))) & 0x00ff00u, 0x00ff00u);
    EXPECT_TRUE(engine::DebugOverlay::lines().empty());
    PixelBuffer next = Draw();
    // Both rows that could have held the line must be black again, so nothing of it is left from
    // the last frame.
    EXPECT_EQ(Rgb(next.GetPixel(160, 90)) | Rgb(next.GetPixel(160, 89)), 0u);
}

// Offscreen without a request to draw every frame, only the screenshot frame is drawn; a read of
// the pixels after any other frame draws the scene as it stands.
TEST(DrawPolicyTest, OffscreenOnlyTheCapturedFramesAreDrawn) {
    test::TestEngine t;
    test::TempDir out;
    engine::PresentationOptions options;
    options.renderer.width = 64;
    options.renderer.height = 32;
    options.screenshot = out.path() / "shot.png";
    options.screenshotFrame = 4;
    // The run has to go on after the screenshot, because the test also checks the frames that
    // follow it.
    options.quitAfterScreenshot = false;
    engine::Presentation p = engine::InstallPresentation(t.engine(), options);
    engine::GameObject *go = t.scene().CreateObject("Main Camera");
    go->SetTag("MainCamera");
    auto *camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = Color(1, 0, 0, 1);
    // These are frames 1 to 3. The next call runs frame 4, the one asked for, and only then may a
    // drawing be counted and the file exist.
    t.Frame(3);
    EXPECT_EQ(p.render->framesDrawn(), 0);
    EXPECT_FALSE(std::filesystem::exists(options.screenshot));
    t.Frame();
    EXPECT_EQ(p.render->framesDrawn(), 1);
    std::optional<PixelBuffer> shot = PixelBuffer::LoadPng(options.screenshot);
    ASSERT_TRUE(shot);
    EXPECT_EQ(Rgb(shot->GetPixel(10, 10)), 0xff0000u);
    t.Frame(3);
    EXPECT_EQ(p.render->framesDrawn(), 1);
    // The colour changes without another frame being run. Reading blue therefore shows that the
    // capture drew the scene anew, and the count rises to 2.
    camera->backgroundColor = Color(0, 0, 1, 1);
    EXPECT_EQ(Rgb(p.render->CaptureFrame().GetPixel(10, 10)), 0x0000ffu);
    EXPECT_EQ(p.render->framesDrawn(), 2);
}

// The frame is cleared unless the first camera's background covers all of it: a camera narrowed
// to the left half leaves the right half black, not what the last frame had there.
TEST(DrawPolicyTest, WhatNoCameraCoversIsClearedEachFrame) {
    test::PresentationFixture f(64, 32);
    engine::GameObject *go = f.scene().CreateObject("Main Camera");
    go->SetTag("MainCamera");
    auto *camera = go->AddComponent<engine::Camera>();
    camera->backgroundColor = Color(1, 0, 0, 1);
    f.Frame();
    PixelBuffer full = f.presentation().render->CaptureFrame();
    // The right half must be red first; otherwise finding it black later would not show that it
    // was cleared.
    EXPECT_EQ(Rgb(full.GetPixel(50, 10)), 0xff0000u);
    // Half of 64 columns leaves the camera 0 to 31, so column 50 lies outside it and column 10
    // inside.
    camera->rect = engine::Rect(0, 0, 0.5f, 1);
    f.Frame();
    PixelBuffer half = f.presentation().render->CaptureFrame();
    EXPECT_EQ(Rgb(half.GetPixel(10, 10)), 0xff0000u);
    EXPECT_EQ(Rgb(half.GetPixel(50, 10)), 0x000000u);
}

// A PNG signature and header chunk claiming the given size, with nothing after it.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string h = "\x89PNG\r\n\x1a\n";
    // The length is given because the text contains zero bytes; built from the pointer alone, the
    // string would end at the first one and be empty.
    h += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores its numbers with the highest byte first, so the loop starts at shift 24: 16384
    // becomes the bytes 00 00 40 00.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            h += static_cast<char>((v >> shift) & 0xffu);
    h += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return h;
}

TEST(ImageLoadTest, ImagesAreDecodedAsPngsWithinBoundsOrRefusedWithOneLine) {
    test::TestEngine t;
    const std::filesystem::path tex = t.assetDir().path() / "Tex";
    std::filesystem::create_directories(tex);
    ASSERT_TRUE(PixelBuffer(4, 3, 0xff112233u).SavePng(tex / "fine.png"));
    // The largest allowed side belongs to the accepted range, and the next file is one pixel over
    // it. The pair pins the limit from both sides.
    ASSERT_TRUE(PixelBuffer(engine::PixelBuffer::kMaxImageSide, 1).SavePng(tex / "widest.png"));
    ASSERT_TRUE(PixelBuffer(engine::PixelBuffer::kMaxImageSide + 1, 1).SavePng(tex / "too_wide.png"));
    {
        // A real image of another format behind a ".png" name.
        SDL_Surface *bmp = PixelBuffer(4, 4, 0xffffffffu).ToSurface();
        ASSERT_NE(bmp, nullptr);
        // SDL_SaveBMP returns 0 on success.
        ASSERT_EQ(SDL_SaveBMP(bmp, (tex / "bitmap.png").string().c_str()), 0);
        SDL_FreeSurface(bmp);
    }
    // Neither side is too long here, so only the total can refuse it: 16384 * 4096 * 4 bytes is
    // exactly 256 MB, and this has one row more. The header alone is enough, as the size is
    // checked before any pixels are decoded.
    t.assetDir().Write("Tex/huge_area.png", PngHeader(16384, 4097));
    t.assetDir().Write("Tex/zero_side.png", PngHeader(0, 5));
    // This size is allowed, so the file passes the size check and fails only when its missing
    // pixels are decoded.
    t.assetDir().Write("Tex/truncated.png", PngHeader(8, 8));
    t.assetDir().Write("Tex/short.png", "\x89PNG");
    struct Case {
        const char *name;
        const char *key;
        const char *message;
    };
    const Case refused[] = {
        {"another format", "Tex/bitmap", "is not a PNG file"},
        {"one side too long", "Tex/too_wide", "16385x1, outside 1 to 16384 a side and 256 MB"},
        {"too many bytes", "Tex/huge_area", "16384x4097, outside"},
        {"an empty side", "Tex/zero_side", "0x5, outside"},
        {"no pixel data", "Tex/truncated", "could not be decoded"},
        {"shorter than a header", "Tex/short", "is not a PNG file"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the count of one error from including messages of the
        // case before.
        engine::LogCapture log;
        EXPECT_EQ(t.engine().assets().Load<engine::Texture>(c.key), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << log.Dump();
        // The message must name the file as well as the reason, so that a broken picture can be
        // found from the log alone.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(c.key) + ".png")) << log.Dump();
    }
    std::shared_ptr<engine::Texture> fine = t.engine().assets().Load<engine::Texture>("Tex/fine");
    ASSERT_NE(fine, nullptr);
    // The last pixel of the 4 x 3 picture is compared with its alpha, so the accepted file is
    // known to be decoded in full.
    EXPECT_EQ(fine->pixels().GetPixel(3, 2), 0xff112233u);
    std::shared_ptr<engine::Texture> widest = t.engine().assets().Load<engine::Texture>("Tex/widest");
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->width(), 16384);
}

} // namespace
