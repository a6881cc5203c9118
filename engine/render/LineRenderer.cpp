/*
 * Edits a line's points within fixed bounds, and keeps the component in the render list between
 * OnEnable and OnDisable.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/RenderList.h"

namespace engine {

namespace {
constexpr int kMaxPoints = 100000;
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0)
        count = 0;
    if (count > kMaxPoints) {
        Log::Error("Line renderer point count " + std::to_string(count) + " is above " + std::to_string(kMaxPoints));
        count = kMaxPoints;
    }
    // Read before the resize can drop it: growing points A, B to 4 gives A, B, B, B, while growing
    // an empty list gives default vectors.
    Vector3 fill = positions.empty() ? Vector3() : positions.back();
    positions.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, const Vector3 &position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("Line renderer point index out of range on " + name() + ": " + std::to_string(index));
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // A bad index is not logged here, unlike in SetPosition, and yields a default vector.
    if (index < 0 || index >= positionCount())
        return {};
    return positions[static_cast<size_t>(index)];
}

void LineRenderer::OnEnable() {
    RenderList<LineRenderer>::Add(this);
}
void LineRenderer::OnDisable() {
    RenderList<LineRenderer>::Remove(this);
}

} // namespace engine
