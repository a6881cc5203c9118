#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace engine {

class PixelBuffer;

// One scaled, tinted copy of a picture into the frame, in frame pixels (top-left origin).
struct BlitCommand {
    const PixelBuffer *pixels = nullptr;
    int sx0 = 0, sy0 = 0, sw = 0, sh = 0;
    // Destination span (before clipping) and the clip, both end-exclusive.
    int dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0;
    int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    bool flipX = false, flipY = false;
    // Channel factors in 1/256 steps (above 256 brightens); alpha at most 256.
    uint32_t mr = 256, mg = 256, mb = 256, ma = 256;
    bool additive = false;
};

// The renderer's own blitter for axis-aligned sprite and UI copies: nearest sampling, alpha or
// additive blending, colour factors above 1. Queued copies run when something else needs the
// frame; a large batch is split into bands of rows drawn on several threads, each band in queue
// order, so the result is the same as drawing one by one. The threads are made at the first
// large batch and wait, asleep, for the next one.
class FrameBlitter {
public:
    FrameBlitter();
    ~FrameBlitter();
    FrameBlitter(const FrameBlitter &) = delete;
    FrameBlitter &operator=(const FrameBlitter &) = delete;

    void Queue(const BlitCommand &command);
    bool empty() const { return _commands.empty(); }
    // Draws what is queued into the surface (ARGB8888) and empties the queue.
    void Flush(SDL_Surface *frame);

private:
    class Workers;
    static void Run(const BlitCommand &c, uint8_t *base, int pitch, int rowBegin, int rowEnd);
    void RunBand(uint8_t *base, int pitch, int height, unsigned band, unsigned bands) const;

    std::vector<BlitCommand> _commands;
    size_t _area = 0;
    std::unique_ptr<Workers> _workers;
    bool _workersFailed = false;
};

} // namespace engine
