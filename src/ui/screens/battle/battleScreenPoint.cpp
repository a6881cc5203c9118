/*
 * Converts a world position into main canvas units, reading the camera, the canvas and their sizes
 * anew on each call.
 */
#include "ui/screens/battle/battleScreenPoint.h"

#include "app/Main.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace battlescreen {

engine::Vector2 CanvasPoint(const engine::Vector3 &world, bool centred) {
    engine::Camera *camera = engine::Camera::main();
    Main *main = Main::GetInstance();
    engine::RectTransform *canvas = main ? main->mainCanvasRectTransform.Get() : nullptr;
    // The pixel sizes are divisors below, so a camera without pixels gives zero too.
    if (!camera || !canvas || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0)
        return {};
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    const engine::Vector2 size = canvas->size();
    // With a camera 1920 pixels wide and a canvas 960 wide, screen x 480 becomes 240; centred, it
    // becomes 240 - 480 = -240.
    engine::Vector2 p{s.x * size.x / static_cast<float>(camera->pixelWidth()),
                      s.y * size.y / static_cast<float>(camera->pixelHeight())};
    if (centred) {
        p.x -= size.x / 2.0f;
        p.y -= size.y / 2.0f;
    }
    return p;
}

} // namespace battlescreen
