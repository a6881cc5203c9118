#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

// The UI camera a world-anchored label, bar or arrow places itself with; null when it is gone,
// logging that once per widget (missingLogged is the widget's own flag).
engine::Camera *WorldLabelUICamera(const engine::Handle<engine::Camera> &uiCamera, bool &missingLogged);
