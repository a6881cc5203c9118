/*
 * Decides at each draw whether a canvas image uses a ready copy of its pixels or is drawn
 * directly.
 */
#include "engine/render/PreparedImage.h"

#include "engine/render/FrameBlitter.h"

namespace engine {

const PixelBuffer *PreparedImage::Use(const BlitCommand &c, uint64_t stamp) {
    Key key{stamp, c.sx0, c.sy0, c.sw, c.sh, c.dx1 - c.dx0, c.dy1 - c.dy0, c.flipX, c.flipY, c.mr, c.mg, c.mb};
    if (key == _key && _ready)
        return &_pixels;
    // The first draw with a new key only records it; the second may build the copy, and later ones
    // return above.
    bool held = key == _key;
    _key = key;
    _ready = false;
    if (!held || stamp == 0 || c.additive || c.sector ||
        static_cast<int64_t>(key.width) * key.height > static_cast<int64_t>(kMaxPixels))
        return nullptr;
    FrameBlitter::Prepare(c, _pixels);
    _ready = true;
    ++_builds;
    return &_pixels;
}

void PreparedImage::Clear() {
    _key = Key();
    _ready = false;
    _pixels = PixelBuffer();
}

} // namespace engine
