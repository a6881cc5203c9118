#pragma once

#include <cstdint>

#include "engine/render/PixelBuffer.h"

namespace engine {

struct BlitCommand;

// A canvas image's picture sampled and coloured once at the size it covers on screen, so an
// image that stays as it is costs a plain copy a frame instead of a scaled, tinted one. The
// renderer fills and uses it (Renderer::DrawImage); the image owns it. It is keyed on what
// decides those pixels: the source's stamp and rectangle, the size on screen, the flips and
// the colour (alpha is applied when copying, so fades cost nothing). A move keeps it; any
// other change makes it again, but only once the new key has held for a second frame, so a
// picture that changes every frame (a tween) is drawn directly instead of prepared in vain.
class PreparedImage {
public:
    struct Key {
        uint64_t stamp = 0;
        int sx0 = 0, sy0 = 0, sw = 0, sh = 0;
        int width = 0, height = 0;
        bool flipX = false, flipY = false;
        uint32_t mr = 0, mg = 0, mb = 0;
        bool operator==(const Key &) const = default;
    };
    // Beyond this many pixels the copy is not kept (a full-screen picture is drawn directly).
    static constexpr int kMaxPixels = 1 << 20;

    // The prepared pixels for this draw, brought up to date; null when it is to be drawn directly.
    const PixelBuffer *Use(const BlitCommand &command, uint64_t stamp);
    void Clear();
    // How often the pixels were made (for tests).
    int builds() const { return _builds; }

private:
    Key _key;
    bool _ready = false;
    PixelBuffer _pixels;
    int _builds = 0;
};

} // namespace engine
