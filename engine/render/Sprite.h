#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Texture;

// A rectangle of a texture drawn as one picture. A PNG under the asset root loads as a sprite of
// the whole image, pivot at its centre, 100 pixels per world unit.
class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit);

    const std::shared_ptr<Texture> &texture() const { return _texture; }
    // In texture pixels, lower-left origin.
    const Rect &rect() const { return _rect; }
    // Normalised within the rect, (0, 0) the lower-left corner.
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Size in world units.
    Vector2 worldSize() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = kDefaultPixelsPerUnit;
};

} // namespace engine
