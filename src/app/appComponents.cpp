#include "app/appComponents.h"

#include "app/Main.h"
#include "effects/BloomRenderer.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

void RegisterAppComponents(engine::ComponentRegistry &registry) {
    registry.Register<Main>("Main").Field("top", &Main::top).Field("down", &Main::down).Field("uiCamera", &Main::uiCamera);
    registry.Register<BloomRenderer>("BloomRenderer");
}
