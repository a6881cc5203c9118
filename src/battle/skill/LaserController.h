#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/LineRenderer.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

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
