#pragma once

#include "engine/core/Gradient.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {
class Image;
class RawImage;
class Text;
} // namespace engine

// An angled colour gradient over a text or an image: each vertex takes the gradient's colour at
// its height along the angle. An image is first cut into a grid of line × line vertices (25 and
// 32 triangles by default) so the gradient can bend across it. A degenerate setup (line below
// 2, fewer than four corners, all vertices at one height) is logged once and coloured with the
// gradient's start.
class GradientController : public engine::BaseMeshEffect {
public:
    // Degrees.
    float angle = 0.0f;
    int line = 5;
    engine::Gradient gradient;

    // The rotated y of a point: x × sin(angle) + y × cos(angle).
    float GetPosAfterRotate(const engine::Vector3 &position) const;

    void ModifyMesh(engine::UIMesh &mesh) override;

private:
    void Report(const char *why);

    float _angle = 0.0f;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::RawImage> _rawImage;
    bool _lookedUp = false;
    bool _reported = false;
};
