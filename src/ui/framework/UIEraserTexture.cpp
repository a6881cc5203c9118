/*
 * Wipes a picture away under the pointer by clearing alpha in a pixel mask held in memory. Start
 * builds the mask and the texture that shows it; until then pointer moves draw nothing. Pointer
 * down records a start point, Update extends the stroke each frame while the button is held, and
 * pointer up draws the last piece. Each piece becomes a row of square stamps on the mask, and
 * LateUpdate uploads the result if a stamp touched it.
 */
#include "ui/framework/UIEraserTexture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace {

std::string PointText(const engine::Vector2 &p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

} // namespace

void UIEraserTexture::Awake() {
    mRectTransform = dynamic_cast<engine::RectTransform *>(transform());
    engine::GameObject *main = scene().FindIncludingInactive("MainCanvas");
    engine::Canvas *found = main ? main->GetComponent<engine::Canvas>() : nullptr;
    // The nearest canvas above this object stands in when the scene has no MainCanvas with a
    // Canvas component.
    canvas = found ? found : GetComponentInParent<engine::Canvas>(true);
}

void UIEraserTexture::Start() {
    engine::RawImage *raw = image.Get();
    if (!raw)
        return;
    std::shared_ptr<engine::Texture> source = raw->codeTexture();
    // A texture set from code wins; the asset path is loaded only when there is none.
    if (!source && !raw->texture.empty())
        source = engine::Engine::Current().assets().Load<engine::Texture>(raw->texture);
    if (!source)
        return;
    _mask = source->pixels();
    // The top byte is alpha. Setting it to 255 makes the cover start fully opaque, and Stamp later
    // clears this same byte.
    for (uint32_t &p : _mask.pixels())
        p |= 0xff000000u;
    _texRender = std::make_shared<engine::Texture>(_mask);
    raw->SetTexture(_texRender);
}

engine::Vector2 UIEraserTexture::LocalPoint(const engine::Vector2 &screen) const {
    engine::Canvas *c = canvas.Get();
    engine::RectTransform *rt = mRectTransform.Get();
    if (!c || !rt)
        return {};
    engine::Vector3 local = rt->InverseTransformPoint(c->ScreenToWorld(screen));
    return {local.x, local.y};
}

void UIEraserTexture::OnPointerDown(engine::PointerEventData &eventData) {
    engine::Log::Info("OnPointerDown..." + PointText(eventData.position));
    start = LocalPoint(eventData.position);
    _hasStart = true;
    isMove = true;
}

void UIEraserTexture::OnPointerUp(engine::PointerEventData &eventData) {
    isMove = false;
    engine::Log::Info("OnPointerUp..." + PointText(eventData.position));
    // Draws from the last frame's point to the release point, so it must run before _hasStart is
    // cleared.
    MoveTo(eventData.position);
    _hasStart = false;
}

void UIEraserTexture::Update() {
    if (isMove)
        MoveTo(engine::Input::mousePosition());
}

void UIEraserTexture::MoveTo(const engine::Vector2 &screen) {
    if (!_texRender)
        return;
    end = LocalPoint(screen);
    // The image's centre is the texture's centre, one local unit per texture pixel.
    engine::Vector2 half(static_cast<float>(_texRender->width() / 2), static_cast<float>(_texRender->height() / 2));
    // Adding half moves the origin from the centre to the corner: in a 256-pixel-wide texture,
    // local x -128 becomes 0 and local x 0 becomes 128.
    if (_hasStart)
        StampSegment(start + half, end + half);
    else
        Stamp(end + half);
    start = end;
    _hasStart = true;
}

void UIEraserTexture::StampSegment(engine::Vector2 from, engine::Vector2 to) {
    if (!_texRender)
        return;
    // Brush squares half a brush apart cover the whole stroke, however fast the pointer moved.
    float length = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
    float step = std::max(1.0f, static_cast<float>(brushScale) / 2.0f);
    // With brush 4 the step is 2, so a length of 5 gives count 3 and four stamps, at t = 0, 1/3,
    // 2/3 and 1.
    int count = static_cast<int>(std::ceil(length / step));
    count = std::min(count, 100000);
    for (int i = 0; i <= count; ++i) {
        // A click without movement has count 0; the test avoids dividing by zero and still leaves
        // one stamp.
        float t = count == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(count);
        Stamp({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
}

void UIEraserTexture::Stamp(engine::Vector2 centre) {
    engine::PixelBuffer &pixels = _mask;
    int w = pixels.width();
    int h = pixels.height();
    float half = static_cast<float>(brushScale) / 2.0f;
    // Clipped at the edges: a brush over the border still wipes what lies inside.
    int x0 = std::max(0, static_cast<int>(std::floor(centre.x - half)));
    int y0 = std::max(0, static_cast<int>(std::floor(centre.y - half)));
    // The upper bounds are exclusive: brush 4 centred on 10.5 covers columns 8 to 11, exactly
    // four.
    int x1 = std::min(w, static_cast<int>(std::floor(centre.x + half)));
    int y1 = std::min(h, static_cast<int>(std::floor(centre.y + half)));
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            pixels.SetPixel(x, y, pixels.GetPixel(x, y) & 0x00ffffffu);
    // A stamp wholly outside the picture has an empty range and causes no upload.
    if (x0 < x1 && y0 < y1)
        _dirty = true;
}

void UIEraserTexture::LateUpdate() {
    // One upload a frame, however many stamps the frame made.
    if (!_dirty || !_texRender)
        return;
    _dirty = false;
    _texRender->SetPixels(_mask);
}
