#pragma once

#include "engine/core/Component.h"

namespace engine {

class PixelBuffer;

// A full-screen effect on a camera's object. After the camera has drawn, each enabled effect on
// it, in component order, gets the camera's picture as source and fills destination (which
// starts as a copy of the source). Effects are CPU passes; cameras without an enabled effect
// never read their pixels back.
class PostEffect : public Component {
public:
    virtual void OnRenderImage(const PixelBuffer &source, PixelBuffer &destination) = 0;
};

} // namespace engine
