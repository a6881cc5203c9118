#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;
class Texture;

// A texture shown over the rectangle through a uv rectangle (lower-left origin, in texture
// fractions; widths above 1 repeat the texture). The texture is an asset key, or one set from
// code (a texture made from pixels, or a render texture).
class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect = Rect(0, 0, 1, 1);

    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    void SetRenderTexture(std::shared_ptr<RenderTexture> target) { _renderTexture = std::move(target); }
    const std::shared_ptr<Texture> &codeTexture() const { return _texture; }
    const std::shared_ptr<RenderTexture> &renderTexture() const { return _renderTexture; }

    void Draw(UIDrawContext &context) override;
    bool PopulateMesh(UIMesh &mesh, UIDrawContext &context) override;

private:
    struct Source;
    Source Resolve(UIDrawContext &context);
    // Each texture repeat the uv rectangle touches: its local rectangle and source rectangle
    // (texture pixels, top-left origin); false when there is nothing to draw.
    template <class F> bool ForEachCell(int textureWidth, int textureHeight, F &&visit) const;

    std::shared_ptr<Texture> _texture;
    std::shared_ptr<RenderTexture> _renderTexture;
};

} // namespace engine
