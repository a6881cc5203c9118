/*
 * Requests a photo from a camera that covers half the target, renders a frame and checks the
 * picture, the number of callbacks and the state the camera is left in. A component on an object
 * without a camera logs an error and does not call back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderTexture.h"
#include "platform/TakePhotoCom.h"
#include "support/PresentationFixture.h"

namespace {

TEST(TakePhotoComTest, CapturesTheCameraAtItsOwnPixelSizeAndPutsItBack) {
    test::PresentationFixture f(320, 180);
    engine::GameObject *cameraObject = f.MakeCamera(5.0f, engine::Color(1, 0, 0, 1));
    auto *camera = cameraObject->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    camera->rect = engine::Rect(0, 0, 0.5f, 1);
    camera->clearFlags = engine::CameraClearFlags::Depth;
    auto *photo = cameraObject->AddComponent<TakePhotoCom>();
    EXPECT_EQ(TakePhotoCom::GetInstance(), photo);

    int calls = 0;
    engine::PixelBuffer picture;
    photo->TakePhoto([&](const engine::PixelBuffer &p) {
        ++calls;
        picture = p;
    });
    f.Frame();
    ASSERT_EQ(calls, 1);
    // The rect is half as wide as the 320-pixel target, so 0.5 * 320 gives 160.
    EXPECT_EQ(picture.width(), 160) << "the camera's own width, not a fixed size";
    EXPECT_EQ(picture.height(), 180);
    // This is the centre of the picture. The camera was set to clear depth alone, so red here
    // shows that the capture cleared colour too.
    const uint32_t p = picture.GetPixel(80, 90);
    EXPECT_GT(engine::PixelBuffer::R(p), 200) << "cleared with the camera's colour";
    EXPECT_EQ(engine::PixelBuffer::A(p), 255);
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(camera->rect.width, 0.5f);
    f.Frame();
    EXPECT_EQ(calls, 1) << "once";

    engine::GameObject *bare = f.scene().CreateObject("NoCamera");
    engine::LogCapture log;
    // Shares the counter with the first request, so a total still at 1 proves that this callback
    // never ran.
    bare->AddComponent<TakePhotoCom>()->TakePhoto([&calls](const engine::PixelBuffer &) { ++calls; });
    f.Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TakePhotoCom has no camera on NoCamera"));
}

} // namespace
