#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// Where a battlefield point lands on the main canvas: its screen point through the main camera,
// scaled to the canvas rectangle of Main (from the lower left corner, or from the centre when
// centred). Zero without a camera or a canvas.
namespace battlescreen {

engine::Vector2 CanvasPoint(const engine::Vector3 &world, bool centred);

} // namespace battlescreen
