#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Canvas;
class RawImage;
class RectTransform;
class Texture;
} // namespace engine

// A scratch-off cover: the pointer wipes the raw image away along its path with a square brush.
// The wiped mask is a copy of the picture whose alpha falls to 0 under the brush; it is handed to
// the image once per frame at most.
class UIEraserTexture : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Handle<engine::RawImage> image;
    int brushScale = 4;

    const std::shared_ptr<engine::Texture> &texRender() const { return _texRender; }
    // Stamps the brush along the segment between two points in texture pixels, clipped at the edges.
    void StampSegment(engine::Vector2 from, engine::Vector2 to);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerDown(engine::PointerEventData &eventData) override;
    void OnPointerUp(engine::PointerEventData &eventData) override;

private:
    engine::Vector2 LocalPoint(const engine::Vector2 &screen) const;
    void MoveTo(const engine::Vector2 &screen);
    void Stamp(engine::Vector2 centre);

    std::shared_ptr<engine::Texture> _texRender;
    // The mask being wiped; copied into _texRender at most once a frame.
    engine::PixelBuffer _mask;
    engine::Handle<engine::RectTransform> mRectTransform;
    engine::Handle<engine::Canvas> canvas;
    bool isMove = false;
    engine::Vector2 start;
    engine::Vector2 end;
    bool _hasStart = false;
    bool _dirty = false;
};
