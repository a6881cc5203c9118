/*
 * Renders one camera into an off-screen texture and passes the pixels to a callback. TakePhoto
 * stores the callback and starts CaptureCamera, which redirects the camera, waits for the end of
 * the frame, copies the pixels and restores the camera. Camera and owner are held as handles
 * because either may be gone after the wait.
 */
#include "platform/TakePhotoCom.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

void TakePhotoCom::TakePhoto(PhotoCallback callback) {
    // Stored before the sequence starts, because CaptureCamera takes the callback from this
    // member.
    _callback = std::move(callback);
    takePhoto = true;
    engine::Camera *camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("TakePhotoCom has no camera on " + gameObject()->name());
        return;
    }
    // The camera's own size in pixels, whatever the screen.
    engine::Rect rect(0, 0, static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
    StartSequence(CaptureCamera(camera, rect, this));
}

engine::Sequence TakePhotoCom::CaptureCamera(engine::Handle<engine::Camera> camera, engine::Rect rect,
                                             engine::Handle<TakePhotoCom> owner) {
    engine::RenderSystem *render = engine::RenderSystem::Current();
    engine::Camera *cam = camera.Get();
    if (!render || !cam) {
        engine::Log::Error("TakePhotoCom: nothing renders the camera");
        co_return;
    }
    const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
    auto target = std::make_shared<engine::RenderTexture>(width, height);
    // Both settings are overwritten below, so they are saved for the restore after the wait.
    const engine::CameraClearFlags clearFlags = cam->clearFlags;
    const engine::Rect viewport = cam->rect;
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->targetTexture = target;
    // The whole target: the camera's viewport on the screen is already the target's size.
    cam->rect = engine::Rect(0, 0, 1, 1);
    co_await engine::WaitForEndOfFrame{};

    engine::PixelBuffer picture;
    // Looked up again after the wait; if the camera is gone, the picture stays empty and the
    // callback is dropped without being run.
    if ((cam = camera.Get())) {
        engine::PixelBuffer drawn = engine::RenderSystem::Current()->ReadPixels(*target);
        picture = engine::PixelBuffer(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint32_t p = drawn.GetPixel(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
                // Only the three colour channels are passed on; the alpha that was drawn is left
                // out.
                picture.SetPixel(x, y,
                                 engine::PixelBuffer::Pack(engine::PixelBuffer::R(p), engine::PixelBuffer::G(p),
                                                           engine::PixelBuffer::B(p)));
            }
        cam->targetTexture = nullptr;
        cam->clearFlags = clearFlags;
        cam->rect = viewport;
    }
    if (TakePhotoCom *self = owner.Get()) {
        // Taken out of the member before the call, so a callback that starts another capture can
        // store a new one there.
        PhotoCallback callback = std::move(self->_callback);
        self->_callback = nullptr;
        if (callback && !picture.empty())
            callback(picture);
    }
}
