/*
 * Enlarges an image that fits inside the screen until it covers it. Start stretches the rect to
 * its parent, takes the sprite's pixel size from its texture and multiplies the local scale by the
 * factor from CoverScale.
 */
#include "ui/framework/AutoScaleManager.h"

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

float AutoScaleManager::CoverScale(engine::Vector2 screen, engine::Vector2 image, bool *heightFills) {
    // Sizes that cannot be divided by give a neutral factor and leave heightFills untouched.
    if (screen.y <= 0.0f || image.x <= 0.0f || image.y <= 0.0f)
        return 1.0f;
    float imageAspect = image.x / image.y;
    bool height = screen.x / screen.y > imageAspect;
    if (heightFills)
        *heightFills = height;
    // A 1000x1000 image on a 2000x1000 screen first fits as 1000x1000; the factor 2000 / (1 *
    // 1000) = 2 makes it 2000x2000, covering the width.
    return height ? screen.x / (imageAspect * screen.y) : screen.y / (screen.x / imageAspect);
}

void AutoScaleManager::Start() {
    engine::Image *image = GetComponent<engine::Image>();
    if (!image)
        return;
    // The factor assumes an image fitted whole with its shape kept, which this and the stretch
    // provide.
    image->preserveAspect = true;
    if (auto *rt = dynamic_cast<engine::RectTransform *>(transform()))
        rt->StretchToParent();
    engine::Vector2 preferred;
    if (!image->sprite.empty())
        if (auto texture = engine::Engine::Current().assets().Load<engine::Texture>(image->sprite))
            preferred = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    engine::Log::Info(std::to_string(preferred.x) + ":" + std::to_string(preferred.y));
    engine::Vector2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    bool heightFills = false;
    float factor = CoverScale(screen, preferred, &heightFills);
    engine::Log::Info(heightFills ? "高度填充" : "宽度填充");
    // Multiplies the existing scale, so running Start twice would enlarge the image twice.
    transform()->SetLocalScale(transform()->localScale() * factor);
}
