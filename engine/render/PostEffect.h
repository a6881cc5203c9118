#pragma once

#include "engine/core/Component.h"
#include "engine/render/ImageView.h"

namespace engine {

// A full-screen effect on a camera's object. After the camera has drawn, each enabled effect on
// it, in component order, gets the camera's picture as source and fills destination, which
// already shows that picture: an effect that writes nothing passes the frame through. Effects
// are CPU passes on the frame in place; a camera without an effect that wants the frame never
// reads its pixels.
class PostEffect : public Component {
public:
    virtual void OnRenderImage(const ImageView &source, const ImageView &destination) = 0;
    // True when this frame the effect would leave the picture as it is; it is then not called.
    virtual bool PassesThrough() const { return false; }
};

} // namespace engine
