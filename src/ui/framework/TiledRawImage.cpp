/*
 * Recomputes uvRect on each draw and then hands over to the base class; a texture set from code
 * takes precedence over the named one.
 */
#include "ui/framework/TiledRawImage.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

void TiledRawImage::Draw(engine::UIDrawContext &context) {
    engine::RectTransform *rt = rectTransform();
    std::shared_ptr<engine::Texture> tex = codeTexture() ? codeTexture() : context.sprites.GetTexture(texture);
    if (rt && tex && tex->width() > 0 && tex->height() > 0) {
        engine::Vector2 size = rt->rect().Size();
        float scale = context.canvas.scaleFactor();
        // A width of 200 at canvas scale 2 with a 64-pixel texture gives 6.25 repeats.
        uvRect = engine::Rect(0, 0, size.x / static_cast<float>(tex->width()) * scale,
                              size.y / static_cast<float>(tex->height()) * scale);
    }
    engine::RawImage::Draw(context);
}
