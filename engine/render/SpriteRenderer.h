#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class Sprite;

// Draws one sprite at its object's transform. The sprite is an asset key ("Tex/hero/idle_0");
// animators change it frame by frame. Sorting: layer name first, then order, then y (higher y
// further back). Colour channels above 1 brighten. Material properties the renderer reads:
// "_Color" (multiplies color), "_Bright" (multiplies the brightness, 1 is normal), "_Outline"
// (above 0.5 draws a one-pixel outline) and "_OutlineColor"; others are kept for game code.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Per-renderer material properties; "_Color" multiplies color when set.
    MaterialProperties &material() { return _material; }
    const MaterialProperties &material() const { return _material; }

    void OnEnable() override;
    void OnDisable() override;

    // The loaded sprite for the current key (null while missing); the renderer caches it here.
    const std::shared_ptr<Sprite> &cachedSprite() const { return _cachedSprite; }
    const std::string &cachedKey() const { return _cachedKey; }
    void SetCachedSprite(const std::string &key, std::shared_ptr<Sprite> sprite);
    unsigned long long enableSequence() const { return _enableSequence; }

private:
    template <class T>
    friend class RenderList;
    MaterialProperties _material;
    std::string _cachedKey;
    std::shared_ptr<Sprite> _cachedSprite;
    size_t _renderListIndex = static_cast<size_t>(-1);
    unsigned long long _enableSequence = 0;
};

}  // namespace engine
