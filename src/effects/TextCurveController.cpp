/*
 * Measures the horizontal extent of the text's triangles, then lifts each vertex by a curve value
 * scaled to that extent and writes the triangles back.
 */
#include "effects/TextCurveController.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIMesh.h"

void TextCurveController::ModifyMesh(engine::UIMesh &mesh) {
    std::vector<engine::UIVertex> stream = mesh.TriangleStream();
    if (stream.empty())
        return;
    float x0 = stream.front().position.x, x1 = x0;
    for (const engine::UIVertex &v : stream) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
    }
    float width = x1 - x0;
    // The negated test catches a NaN width as well as 0, before it becomes a divisor.
    if (!(width > 0.0f)) {
        if (!_reported)
            engine::Log::Error("TextCurveController on " + gameObject()->name() +
                               ": the text has no width; it is not bent");
        _reported = true;
        return;
    }
    // With x from 10 to 210, a vertex at 60 samples the curve at 0.25; a value of 0.1 lifts it by
    // 20.
    for (engine::UIVertex &v : stream)
        v.position.y += width * curve.Evaluate((v.position.x - x0) / width);
    mesh.SetTriangleStream(stream);
}
