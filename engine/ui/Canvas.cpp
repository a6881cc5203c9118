/*
 * Fits each root canvas to its view and converts between its world points and screen pixels.
 * UpdateRoot takes the pixel size from the camera or the screen, divides it by the scale factor to
 * get the root's size, then scales the root back up to cover the view. A null renderCamera selects
 * the overlay path throughout, where world units are pixels.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Both reference sides are divisors below, so a zero or negative one falls back to 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    // Blending logs makes doubling and halving cancel out: width ratio 2 and height ratio 0.5 at
    // match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    float m = matchWidthOrHeight < 0.0f ? 0.0f : (matchWidthOrHeight > 1.0f ? 1.0f : matchWidthOrHeight);
    return std::pow(2.0f, logW + (logH - logW) * m);
}

Camera *Canvas::renderCamera() const {
    if (renderMode != CanvasRenderMode::ScreenSpaceCamera)
        return nullptr;
    Camera *c = worldCamera.Get();
    // A camera that is gone or disabled turns the canvas into an overlay until it is back.
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

float Canvas::scaleFactor() const {
    const CanvasScaler *scaler = GetComponent<CanvasScaler>();
    if (!scaler)
        return 1.0f;
    Camera *cam = renderCamera();
    float w = cam ? static_cast<float>(cam->pixelWidth()) : static_cast<float>(Screen::width());
    float h = cam ? static_cast<float>(cam->pixelHeight()) : static_cast<float>(Screen::height());
    float f = scaler->ComputeScaleFactor(w, h);
    // A view with a zero side makes the logs infinite and the result 0 or NaN; both fail this
    // test, so callers can divide by the factor.
    return f > 0.0f ? f : 1.0f;
}

RectTransform *Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

// Only active, enabled canvases above count, so disabling an outer canvas makes the inner one a
// root.
bool Canvas::isRootCanvas() const {
    for (const GameObject *go = gameObject()->parent(); go; go = go->parent())
        if (const Canvas *c = go->GetComponent<Canvas>(); c && c->isActiveAndEnabled())
            return false;
    return true;
}

Vector2 Canvas::WorldToScreen(const Vector3 &world) const {
    if (Camera *cam = renderCamera()) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

Vector3 Canvas::ScreenToWorld(const Vector2 &screen) const {
    if (Camera *cam = renderCamera())
        return cam->ScreenToWorldPoint({screen.x, screen.y, planeDistance});
    return {screen.x, screen.y, 0.0f};
}

void Canvas::UpdateRoot() {
    RectTransform *rt = rectTransform();
    if (!rt || !isRootCanvas())
        return;
    Camera *cam = renderCamera();
    float w = cam ? static_cast<float>(cam->pixelWidth()) : static_cast<float>(Screen::width());
    float h = cam ? static_cast<float>(cam->pixelHeight()) : static_cast<float>(Screen::height());
    float s = scaleFactor();
    rt->anchorMin = {0.5f, 0.5f};
    rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    // With 1280x720 as reference, a 1920x1080 view gives s = 1.5 and a root of 1280x720 units,
    // which the scale of 1.5 stretches back over all pixels.
    rt->sizeDelta = {w / s, h / s};
    float worldScale = s;
    if (cam) {
        Transform *ct = cam->transform();
        Rect pr = cam->pixelRect();
        Vector3 centre = cam->ScreenToWorldPoint({pr.x + pr.width * 0.5f, pr.y + pr.height * 0.5f, planeDistance});
        rt->SetPosition(centre);
        rt->SetRotation(ct->rotation());
        // One canvas unit is s pixels, and each pixel covers unitsPerPixel world units at this
        // camera.
        worldScale = s * cam->unitsPerPixel();
    } else {
        rt->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
        rt->SetRotation(Quaternion::Identity());
    }
    // The local scale is multiplied by the parent's, so dividing by it first leaves the intended
    // world scale. A zero parent axis is taken as 1 to avoid dividing by zero.
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::One();
    auto safe = [](float v) { return v != 0.0f ? v : 1.0f; };
    rt->SetLocalScale(
        {worldScale / safe(parentScale.x), worldScale / safe(parentScale.y), worldScale / safe(parentScale.z)});
    rt->Sync();
}

void Canvas::OnEnable() {
    RenderList<Canvas>::Add(this);
}
void Canvas::OnDisable() {
    RenderList<Canvas>::Remove(this);
}

} // namespace engine
