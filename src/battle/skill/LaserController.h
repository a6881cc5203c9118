#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/LineRenderer.h"

// The line renderers of a beam. The laser attack draws its chain through SetPosition and
// ClearPosition; the texture scrolling of the beam arrives with the skill runtime.
class LaserController : public engine::Component {
public:
    // Sets point index on every line, growing a line that has fewer points.
    void SetPosition(int index, const engine::Vector3 &position);
    // Every line back to two points.
    void ClearPosition();

    std::vector<engine::Handle<engine::LineRenderer>> lineRendererList;
    // Texture scroll speed.
    float speed = 1.0f;
};
