#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Sequence.h"
#include "engine/render/PixelBuffer.h"

namespace engine {
class Camera;
}

// Captures the camera on its own object into a picture, dormant (no code calls it). The capture
// renders the camera into a render texture of the camera's pixel size during the frame's render,
// and reads it back at the end of that frame: the camera is off the screen for that one frame.
class TakePhotoCom : public engine::Component {
public:
    using PhotoCallback = std::function<void(const engine::PixelBuffer &picture)>;

    // Kept: set by TakePhoto and never cleared or read.
    bool takePhoto = false;

    // The last created instance, or null.
    static TakePhotoCom *GetInstance() { return _instance.Get(); }
    void Awake() override { _instance = this; }

    // Captures the whole camera; the callback runs once, at the end of this frame, with an opaque
    // RGB picture. Without a camera on the object (or a renderer) it is logged and never runs.
    void TakePhoto(PhotoCallback callback);
    // Renders the camera once into a target of rect's size and reads rect back.
    static engine::Sequence CaptureCamera(engine::Handle<engine::Camera> camera, engine::Rect rect,
                                          engine::Handle<TakePhotoCom> owner);

private:
    static inline engine::Handle<TakePhotoCom> _instance;
    PhotoCallback _callback;
};
