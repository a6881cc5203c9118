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
    // A radial fill: only the pixels whose centres lie in the sector are drawn. The sector's
    // edges run from its centre along start and end; turn is +1 or -1, the sign the cross
    // product (start, p) takes for points just past start; wide sectors exceed half a turn.
    bool sector = false;
    bool wide = false;
    float centreX = 0.0f, centreY = 0.0f;
    float startX = 0.0f, startY = 0.0f, endX = 0.0f, endY = 0.0f;
    float turn = 1.0f;
    // A plain colour rectangle instead of a picture (pixels unused), blended as SDL's software
    // fill blends, so it gives the pixels SDL would: each colour channel c × a / 255 +
    // d × (255 − a) / 255 and alpha a + d_a × (255 − a) / 255, every product rounded down.
    bool fill = false;
    uint8_t fillR = 0, fillG = 0, fillB = 0, fillA = 0;
};

// The renderer's own blitter for axis-aligned sprite and UI copies: nearest sampling, alpha or
// additive blending, colour factors above 1. Queued copies run when something else needs the
// frame; a large batch is split into bands of rows drawn on several threads, each band in queue
// order, so the result is the same as drawing one by one. The threads are made at the first
// large batch and wait, asleep, for the next one. Rows are sampled into a scratch row and then
// blended in one pass (four pixels at a time where SSE2 is there), with the same integer
// arithmetic for every path, so a copy gives the same pixels however it is split.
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
    // The command's picture as it would land, before alpha, clipping and blending: sampled to
    // the destination's size, flipped and coloured (PreparedImage keeps such copies). Copied
    // unscaled with only the alpha factor, it gives the same pixels as the command.
    static void Prepare(const BlitCommand &command, PixelBuffer &out);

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
