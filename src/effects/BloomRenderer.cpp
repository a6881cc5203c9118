#include "effects/BloomRenderer.h"

#include "engine/PixelBuffer.h"

void BloomRenderer::OnRenderImage(const engine::PixelBuffer &source, engine::PixelBuffer &destination) {
    destination = source;
}
