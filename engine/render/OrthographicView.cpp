#include "engine/render/OrthographicView.h"

namespace engine {

Ray OrthographicView::ScreenPointToRay(const Vector2 &screenPoint) const {
    // -1..1 across the view; the centre ray when the screen has no size.
    float nx = screenSize.x > 0.0f ? screenPoint.x / screenSize.x * 2.0f - 1.0f : 0.0f;
    float ny = screenSize.y > 0.0f ? screenPoint.y / screenSize.y * 2.0f - 1.0f : 0.0f;
    Vector3 right = rotation * Vector3::Right();
    Vector3 up = rotation * Vector3::Up();
    Vector3 forward = rotation * Vector3::Forward();
    Vector3 origin = position + right * (nx * orthographicSize * aspect) + up * (ny * orthographicSize) +
                     forward * nearClipPlane;
    return Ray(origin, forward);
}

}  // namespace engine
