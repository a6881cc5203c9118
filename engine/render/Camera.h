#pragma once

#include "engine/core/Ray.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

template <> struct EnumNames<CameraClearFlags> {
    static constexpr std::pair<const char *, int> values[] = {{"SolidColor", 0}, {"Depth", 1}, {"Nothing", 2}};
};

// An orthographic camera looking along its +z axis. It draws the sprites, lines and particles of
// the layers in cullingMask and the canvases bound to it; cameras draw in ascending depth.
// Viewport points run from (0, 0) at the lower-left to (1, 1); z is the distance along the view.
// Camera::main() is the first enabled camera on an object tagged "MainCamera".
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    uint32_t cullingMask = 0xffffffffu;
    // Normalised viewport rectangle on the screen (or target texture).
    Rect rect = Rect(0, 0, 1, 1);
    // Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    static Camera *main();
    // Enabled cameras in drawing order.
    static std::vector<Camera *> allCameras();

    // Size of what the camera draws into, in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    // The viewport on its target, in target pixels.
    Rect pixelRect() const;
    float aspect() const;
    // World units per pixel vertically.
    float unitsPerPixel() const { return 2.0f * orthographicSize / static_cast<float>(pixelHeight()); }

    Vector3 WorldToViewportPoint(const Vector3 &world) const;
    Vector3 ViewportToWorldPoint(const Vector3 &viewport) const;
    Vector3 WorldToScreenPoint(const Vector3 &world) const;
    Vector3 ScreenToWorldPoint(const Vector3 &screen) const;
    Vector3 ViewportToScreenPoint(const Vector3 &viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3 &screen) const;
    // The world ray through a screen pixel (lower-left origin), starting on the near plane.
    Ray ScreenPointToRay(const Vector2 &screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T> friend class RenderList;
    size_t _renderListIndex = static_cast<size_t>(-1);
    unsigned long long _enableSequence = 0;
};

} // namespace engine
