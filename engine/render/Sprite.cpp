/*
 * Builds a sprite, replacing a pixelsPerUnit that is not above zero so worldSize never divides by
 * zero.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(pixelRect), _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

} // namespace engine
