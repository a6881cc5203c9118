#include "ui/framework/worldLabelCamera.h"

#include "engine/Camera.h"
#include "engine/Log.h"

engine::Camera *WorldLabelUICamera(const engine::Handle<engine::Camera> &uiCamera, bool &missingLogged) {
    engine::Camera *camera = uiCamera.Get();
    if (!camera && !missingLogged) {
        engine::Log::Error("the uiCamera is null");
        missingLogged = true;
    }
    return camera;
}
