/*
 * Maps points between world, viewport and screen space for an orthographic view, and keeps enabled
 * cameras in a shared list that main and allCameras read. World and screen points are converted by
 * way of viewport space. The conversions rest on pixelRect and aspect, so a change to the pixel
 * rounding shifts their results together.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/OrthographicView.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

// Compares enable sequences instead of relying on list order; null when no enabled camera carries
// the tag.
Camera *Camera::main() {
    Camera *best = nullptr;
    for (Camera *c : RenderList<Camera>::All())
        if (c->gameObject()->tag() == "MainCamera" && (!best || c->_enableSequence < best->_enableSequence))
            best = c;
    return best;
}

std::vector<Camera *> Camera::allCameras() {
    // Sorting works on a copy and leaves the shared list as it is; equal depths fall back to the
    // enable sequence.
    std::vector<Camera *> cams = RenderList<Camera>::All();
    std::stable_sort(cams.begin(), cams.end(), [](const Camera *a, const Camera *b) {
        if (a->depth != b->depth)
            return a->depth < b->depth;
        return a->_enableSequence < b->_enableSequence;
    });
    return cams;
}

int Camera::pixelWidth() const {
    int w = targetTexture ? targetTexture->width() : Screen::width();
    // Adding 0.5 rounds to the nearest pixel: 1280 at 0.333 is 426.24, giving 426. The minimum of
    // 1 keeps an empty rect from causing a division by zero in the conversions.
    return std::max(1, static_cast<int>(static_cast<float>(w) * rect.width + 0.5f));
}

int Camera::pixelHeight() const {
    int h = targetTexture ? targetTexture->height() : Screen::height();
    return std::max(1, static_cast<int>(static_cast<float>(h) * rect.height + 0.5f));
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    float h = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    return {rect.x * w, rect.y * h, static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::WorldToViewportPoint(const Vector3 &world) const {
    const Transform *t = transform();
    // Only position and rotation enter, so the object's scale does not zoom the view. With
    // orthographicSize 5 and aspect 2, halfWidth is 10, and local.x 10 maps to 10 / 20 + 0.5 = 1,
    // the right edge.
    Vector3 local = t->rotation().Inverse() * (world - t->position());
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    return {local.x / (2.0f * halfWidth) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3 &viewport) const {
    const Transform *t = transform();
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    Vector3 local((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3 &viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3 &screen) const {
    Rect r = pixelRect();
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3 &world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ScreenPointToRay(const Vector2 &screen) const {
    Rect r = pixelRect();
    OrthographicView view;
    view.position = transform()->position();
    view.rotation = transform()->rotation();
    view.orthographicSize = orthographicSize;
    view.aspect = aspect();
    view.screenSize = {r.width, r.height};
    // The view is given only the size of the rect, so its corner is taken off first: with the
    // corner at x 640, screen x 700 becomes 60.
    return view.ScreenPointToRay({screen.x - r.x, screen.y - r.y});
}

Vector3 Camera::ScreenToWorldPoint(const Vector3 &screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::OnEnable() {
    RenderList<Camera>::Add(this);
}
void Camera::OnDisable() {
    RenderList<Camera>::Remove(this);
}

} // namespace engine
