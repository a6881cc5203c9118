/*
 * Describes Main and its three template fields to the component registry, pairing each name with a
 * member pointer.
 */
#include "app/appComponents.h"

#include "app/Main.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void RegisterAppComponents(engine::ComponentRegistry &registry) {
    registry.Register<Main>("Main").Field("top", &Main::top).Field("down", &Main::down).Field("uiCamera", &Main::uiCamera);
}
