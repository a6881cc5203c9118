#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the graphics below its object (not its own) to its rectangle, for drawing and raycasts
// alike (scroll views use it on their viewport).
class RectMask2D : public Component {};

} // namespace engine
