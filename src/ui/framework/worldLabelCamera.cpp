/*
 * Resolves the camera handle afresh on every call; the flag is never cleared here, so a later loss
 * stays silent.
 */
#include "ui/framework/worldLabelCamera.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

engine::Camera *WorldLabelUICamera(const engine::Handle<engine::Camera> &uiCamera, bool &missingLogged) {
    engine::Camera *camera = uiCamera.Get();
    if (!camera && !missingLogged) {
        engine::Log::Error("the uiCamera is null");
        missingLogged = true;
    }
    return camera;
}
