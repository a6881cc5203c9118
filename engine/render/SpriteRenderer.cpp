/*
 * Keeps the sprite renderer in the render list while it is enabled, and stores a loaded sprite
 * together with its key.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    RenderList<SpriteRenderer>::Add(this);
}
void SpriteRenderer::OnDisable() {
    RenderList<SpriteRenderer>::Remove(this);
}

void SpriteRenderer::SetCachedSprite(const std::string &key, std::shared_ptr<Sprite> sprite) {
    _cachedKey = key;
    _cachedSprite = std::move(sprite);
}

} // namespace engine
