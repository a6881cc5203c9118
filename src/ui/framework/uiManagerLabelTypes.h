#pragma once

// What UIManager's label and bar forwarders name, kept apart from the view manager's own header.
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "ui/framework/label3DTypes.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

class DirectionUI3D;
