// The banded, threaded blit gives the same pixels as drawing the copies one by one; its fast
// row paths give the pixels of the plain per-pixel formula; sectors, prepared copies, and plain
// colour fills that give SDL's pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/FrameBlitter.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"

namespace {

using engine::BlitCommand;
using engine::PixelBuffer;

// Single-precision pi for the sector test's conversions from degrees to radians.
constexpr float kPi = 3.14159265358979f;

// The copy pixel by pixel as the blitter is meant to draw it: nearest sampling of the pixel
// centre, colour factors in 1/256 steps, then the alpha or additive blend.
void ReferenceBlit(const BlitCommand &c, std::vector<uint32_t> &frame, int frameWidth) {
    // The picture is stretched over the whole destination rectangle, so both spans come from dx
    // and dy and never from the clip: clipping hides pixels but must not shift the sampling of
    // those that stay.
    int spanW = c.dx1 - c.dx0, spanH = c.dy1 - c.dy0;
    // Both rectangles are half open, and the loop covers their overlap. An empty or reversed
    // overlap runs no iteration, so the divisions by the spans below are not reached with 0.
    // Nothing here checks the frame's own size, so the caller's clip must lie inside the frame.
    for (int y = std::max(c.dy0, c.cy0); y < std::min(c.dy1, c.cy1); ++y)
        for (int x = std::max(c.dx0, c.cx0); x < std::min(c.dx1, c.cx1); ++x) {
            // A flip mirrors within the destination: with dx0 10 and dx1 14, x 10 gives rx 3 when
            // flipped and 0 when not.
            int rx = c.flipX ? c.dx1 - 1 - x : x - c.dx0, ry = c.flipY ? c.dy1 - 1 - y : y - c.dy0;
            // Columns step in 16.16 fixed point with a truncated step, while rows below use an
            // exact fraction. The two can round differently, so the distinction belongs to the
            // expected pixels. For sw 3 over spanW 2 the step is 98304, and rx 0 and 1 read
            // columns 0 and 2.
            int64_t step = (static_cast<int64_t>(c.sw) << 16) / spanW;
            int sx = std::min(c.sw - 1, static_cast<int>((rx * step + step / 2) >> 16));
            // This is the centre (ry + 0.5) * sh / spanH in whole numbers: for sh 3, spanH 2 and
            // ry 1 it is 9 / 4, row 2. The cap at sh - 1 keeps the read inside the source
            // rectangle.
            int sy = std::min(c.sh - 1, static_cast<int>((int64_t(ry) * 2 + 1) * c.sh / (2 * spanH)));
            uint32_t s = c.pixels->pixels()[size_t(c.sy0 + sy) * size_t(c.pixels->width()) + size_t(c.sx0 + sx)];
            // A factor of 256 leaves alpha alone, as 255 * 256 >> 8 is 255; a factor of 128 gives
            // 127. Skipping alpha 0 changes no result, because both blends below then give back
            // the old pixel.
            uint32_t a = ((s >> 24) * c.ma) >> 8;
            if (a == 0)
                continue;
            // Factors above 256 brighten, so the product can pass 255 and has to be capped: 200 *
            // 700 >> 8 is 546 and becomes 255. Without the cap the excess bits would run into the
            // next channel.
            auto channel = [&](int shift, uint32_t m) { return std::min(255u, (((s >> shift) & 0xffu) * m) >> 8); };
            uint32_t src[3] = {channel(16, c.mr), channel(8, c.mg), channel(0, c.mb)};
            uint32_t &d = frame[size_t(y) * size_t(frameWidth) + size_t(x)];
            // Additive copies keep the frame's alpha. Others add what the source leaves uncovered,
            // rounded: source alpha 128 over 255 gives 128 + (255 * 127 + 127) / 255 = 128 + 127 =
            // 255.
            uint32_t out = c.additive ? d & 0xff000000u : (a + ((d >> 24) * (255 - a) + 127) / 255) << 24;
            for (int k = 0; k < 3; ++k) {
                uint32_t dc = (d >> (16 - 8 * k)) & 0xffu;
                // The additive term truncates and is capped, while the plain blend rounds by
                // adding 127 and cannot pass 255. Source 200 at alpha 128 over 100 gives (25600 +
                // 12700 + 127) / 255 = 150.
                uint32_t v =
                    c.additive ? std::min(255u, dc + src[k] * a / 255) : (src[k] * a + dc * (255 - a) + 127) / 255;
                out |= v << (16 - 8 * k);
            }
            d = out;
        }
}

// A picture with clear, opaque and translucent pixels, and random colours.
PixelBuffer MixedPicture(std::mt19937 &rng, int w, int h) {
    std::uniform_int_distribution<int> byte(0, 255), kind(0, 3);
    PixelBuffer p(w, h, 0);
    for (uint32_t &px : p.pixels()) {
        int k = kind(rng);
        // One pixel in four is clear, one opaque, and two take a random alpha. Clear pixels still
        // get random colours, so a path that forgets to test alpha leaves visible traces.
        uint32_t a = k == 0 ? 0u : (k == 1 ? 255u : uint32_t(byte(rng)));
        px = (a << 24) | (uint32_t(byte(rng)) << 16) | (uint32_t(byte(rng)) << 8) | uint32_t(byte(rng));
    }
    return p;
}

// Every 32-bit value can occur, so the frame's alpha varies as well and the blend of the
// destination alpha is tested along with the colours.
std::vector<uint32_t> RandomFrame(std::mt19937 &rng, int w, int h) {
    std::uniform_int_distribution<uint32_t> any;
    std::vector<uint32_t> frame(size_t(w) * size_t(h));
    for (uint32_t &p : frame)
        p = any(rng);
    return frame;
}

// The frame as an SDL surface drawn by the blitter, read back.
std::vector<uint32_t> BlitInto(const std::vector<uint32_t> &start, int w, int h,
                               const std::vector<BlitCommand> &commands) {
    SDL_Surface *frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // An empty result differs in size from any real frame, so the caller's comparison fails
    // instead of reading through a null surface.
    if (!frame)
        return {};
    // Rows are copied one at a time because the pitch counts bytes and may be larger than w * 4.
    for (int y = 0; y < h; ++y)
        std::copy_n(start.begin() + y * w, w,
                    reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(frame->pixels) + y * frame->pitch));
    engine::FrameBlitter blitter;
    for (const BlitCommand &c : commands)
        blitter.Queue(c);
    // Commands refer to their pictures by pointer, so the caller's pictures must live until this
    // call has drawn them.
    blitter.Flush(frame);
    std::vector<uint32_t> out(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(frame->pixels) + y * frame->pitch), w,
                    out.begin() + y * w);
    SDL_FreeSurface(frame);
    return out;
}

// One list of commands is drawn twice, once in a single flush and once with a flush after each
// command. The second way fixes the order, so a batch that drew overlapping copies in another
// order, or lost rows between bands, would differ.
TEST(FrameBlitterTest, LargeBatchesMatchDrawingOneByOne) {
    // Translucent, tinted, flipped and additive copies that overlap, so any change of order shows.
    PixelBuffer picture(40, 30, 0);
    // Alpha runs from 60 to 60 + 39 * 4 = 216, so no pixel is clear or fully opaque and whatever
    // lies below always shows through.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.SetPixel(x, y, PixelBuffer::Pack(uint8_t(x * 6), uint8_t(y * 8), 200, uint8_t(60 + x * 4)));
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> pos(-40, 600), size(20, 160), flag(0, 3);
    std::vector<BlitCommand> commands;
    size_t area = 0;
    // The area is counted before clipping. Two million pixels is more than eight times the 640 x
    // 360 frame, which makes the batch large and its copies overlap many times.
    while (area < 2'000'000) {
        BlitCommand c;
        c.pixels = &picture;
        c.sw = 40, c.sh = 30;
        c.dx0 = pos(rng), c.dy0 = pos(rng) / 2;
        c.dx1 = c.dx0 + size(rng), c.dy1 = c.dy0 + size(rng);
        // The clip leaves a border of the frame untouched and cuts many copies, since positions
        // start at -40 and reach beyond the right edge.
        c.cx0 = 10, c.cy0 = 5, c.cx1 = 630, c.cy1 = 350;
        c.flipX = flag(rng) == 0, c.flipY = flag(rng) == 1;
        // The red factor is 256, 456, 656 or 856, so some copies saturate. The alpha factor is
        // 128, 168, 208 or 248, so every copy stays translucent.
        c.mr = 256 + static_cast<uint32_t>(flag(rng)) * 200, c.ma = 128 + static_cast<uint32_t>(flag(rng)) * 40;
        c.additive = flag(rng) == 2;
        area += static_cast<size_t>(c.dx1 - c.dx0) * static_cast<size_t>(c.dy1 - c.dy0);
        commands.push_back(c);
    }
    // SDL clears the pixels of a new surface to zero, so both ways start from the same frame and a
    // nonzero pixel later means it was drawn.
    SDL_Surface *batched = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface *single = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(batched && single);
    engine::FrameBlitter blitter;
    for (const BlitCommand &c : commands)
        blitter.Queue(c);
    blitter.Flush(batched);
    for (const BlitCommand &c : commands) {
        blitter.Queue(c);
        blitter.Flush(single);
    }
    PixelBuffer a = PixelBuffer::FromSurface(batched), b = PixelBuffer::FromSurface(single);
    EXPECT_EQ(a.pixels(), b.pixels());
    int touched = 0;
    for (uint32_t p : a.pixels())
        touched += p != 0 ? 1 : 0;
    // Two blank frames would also be equal. The clip holds 620 * 345 = 213900 pixels, and nearly
    // half of them must have been drawn for the comparison to count.
    EXPECT_GT(touched, 100000);
    SDL_FreeSurface(batched);
    SDL_FreeSurface(single);
}

// One blitter lives through twenty flushes, each onto a new surface, so work or state left over
// from an earlier round would show as a difference from the first.
TEST(FrameBlitterTest, LargeBatchesInARowReuseTheirThreadsAndAgree) {
    PixelBuffer picture(64, 64, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.SetPixel(x, y, PixelBuffer::Pack(uint8_t(x * 4), uint8_t(y * 4), 90, uint8_t(100 + x)));
    BlitCommand c;
    c.pixels = &picture;
    c.sw = 64, c.sh = 64;
    c.dx0 = 0, c.dy0 = 0, c.dx1 = 640, c.dy1 = 360;
    c.cx0 = 0, c.cy0 = 0, c.cx1 = 640, c.cy1 = 360;
    engine::FrameBlitter blitter;
    std::vector<uint32_t> first;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        SDL_Surface *frame = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(frame, nullptr);
        // The same translucent copy is queued twice. Together they cover 460800 pixels, and the
        // second blends over the first, so a copy drawn once or three times changes the result.
        blitter.Queue(c);
        blitter.Queue(c);
        blitter.Flush(frame);
        PixelBuffer drawn = PixelBuffer::FromSurface(frame);
        SDL_FreeSurface(frame);
        if (round == 0)
            first = drawn.pixels();
        else
            EXPECT_EQ(drawn.pixels(), first);
    }
    // Agreement between rounds would also hold for blank frames, so one pixel of the first must
    // have been drawn. Its source has alpha 100.
    EXPECT_NE(first[0], 0u);
}

TEST(FrameBlitterTest, EveryRowPathGivesThePixelsOfThePlainFormula) {
    struct Row {
        const char *name;
        bool oneToOne, flipX, flipY, additive;
        uint32_t mr, mg, mb, ma;
    };
    // A factor of 256 is neutral. Each row combines scaling, flips, tint, fade and blend mode
    // differently, so that the shortcuts for simple rows and the general path are all compared
    // with ReferenceBlit. The last row must leave the frame as it was.
    const Row rows[] = {
        {"plain, unscaled", true, false, false, false, 256, 256, 256, 256},
        {"plain, scaled", false, false, false, false, 256, 256, 256, 256},
        {"faded, unscaled", true, false, false, false, 256, 256, 256, 150},
        {"tinted and faded, scaled", false, false, false, false, 77, 128, 230, 205},
        {"tinted, flipped both ways", false, true, true, false, 200, 13, 90, 256},
        {"unscaled but flipped", true, true, false, false, 256, 256, 256, 256},
        {"brightened", false, false, false, false, 700, 256, 300, 180},
        {"additive", true, false, false, true, 256, 180, 60, 200},
        {"fully faded out", false, false, false, false, 256, 256, 256, 0},
    };
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> pos(-30, 150), size(1, 90), cut(0, 4);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Odd widths and clipped edges leave every remainder of the four-pixel steps.
        for (int round = 0; round < 40; ++round) {
            // Sizes of 1 to 37 by 1 to 23 include pictures narrower than one four-pixel step.
            PixelBuffer picture = MixedPicture(rng, 1 + size(rng) % 37, 1 + size(rng) % 23);
            BlitCommand c;
            c.pixels = &picture;
            // Taking the cut modulo the size keeps the offset inside the picture, so at least one
            // source column and row remain even when the picture is one pixel wide.
            c.sx0 = cut(rng) % picture.width(), c.sy0 = cut(rng) % picture.height();
            c.sw = picture.width() - c.sx0, c.sh = picture.height() - c.sy0;
            c.dx0 = pos(rng), c.dy0 = pos(rng) / 2;
            c.dx1 = c.dx0 + (row.oneToOne ? c.sw : size(rng)), c.dy1 = c.dy0 + (row.oneToOne ? c.sh : size(rng));
            // The clip stays within the 160 x 90 frame, which ReferenceBlit needs, while
            // destinations may start at -30 or end beyond the right edge.
            c.cx0 = cut(rng), c.cy0 = cut(rng), c.cx1 = 160 - cut(rng), c.cy1 = 90 - cut(rng);
            c.flipX = row.flipX, c.flipY = row.flipY, c.additive = row.additive;
            c.mr = row.mr, c.mg = row.mg, c.mb = row.mb, c.ma = row.ma;
            std::vector<uint32_t> expected = RandomFrame(rng, 160, 90);
            // BlitInto must run first, because ReferenceBlit then draws over the same vector. In
            // the other order the blitter would start from the finished picture.
            std::vector<uint32_t> drawn = BlitInto(expected, 160, 90, {c});
            ReferenceBlit(c, expected, 160);
            ASSERT_EQ(drawn, expected) << "round " << round;
        }
    }
}

TEST(FrameBlitterTest, SectorsDrawThePixelsWhoseCentresLieInThem) {
    // The sector starts at the top and turns by the swept angle; angles on screen, y up.
    struct Row {
        const char *name;
        float sweepDegrees;
    };
    const Row rows[] = {{"an eighth, counterclockwise", 45},
                        {"a quarter, clockwise", -90},
                        {"just under half", 179},
                        {"three fifths, clockwise", -216},
                        {"nearly all", 355}};
    PixelBuffer white(1, 1, 0xffffffffu);
    const int size = 64;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        float sweep = row.sweepDegrees * kPi / 180.0f;
        BlitCommand c;
        c.pixels = &white;
        c.sw = 1, c.sh = 1;
        c.dx1 = size, c.dy1 = size, c.cx1 = size, c.cy1 = size;
        c.sector = true;
        // The start and end directions alone fit two sectors, one on each side of a half turn. The
        // sweep of -216 degrees sets this flag, and 179 does not.
        c.wide = std::fabs(row.sweepDegrees) > 180.0f;
        // Frame rows run downward: a turn counterclockwise on screen is clockwise here.
        c.centreX = 32.0f, c.centreY = 32.0f;
        c.startX = 0.0f, c.startY = -1.0f;
        // The sine is negated because frame rows grow downward. A sweep of 45 ends at (-0.71,
        // -0.71), up and to the left; a sweep of -90 ends at (1, 0), to the right.
        c.endX = std::cos(kPi / 2 + sweep), c.endY = -std::sin(kPi / 2 + sweep);
        c.turn = sweep > 0 ? -1.0f : 1.0f;
        std::vector<uint32_t> drawn = BlitInto(std::vector<uint32_t>(size * size, 0), size, size, {c});
        int mismatches = 0, inside = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float dx = x + 0.5f - 32.0f, dy = 32.0f - (y + 0.5f);
                // The angle turned from the start, in the sweep's direction, 0 up to a full turn.
                float turned = std::atan2(dy, dx) - kPi / 2;
                if (sweep < 0)
                    turned = -turned;
                // fmod keeps the sign of its first argument, so two full turns are added first to
                // make it positive. A turn of -90 degrees becomes 630 and then 270.
                turned = std::fmod(turned + 4 * kPi, 2 * kPi);
                bool expected = turned <= std::fabs(sweep);
                bool on = drawn[size_t(y) * size + size_t(x)] != 0;
                inside += on ? 1 : 0;
                // Pixels whose centres lie on an edge may go either way.
                float edge =
                    std::min({turned, 2 * kPi - turned, std::fabs(std::fabs(sweep) - turned)}) * std::hypot(dx, dy);
                // The angle to the nearest edge times the radius is roughly a distance in pixels.
                // At radius 10 an angle of 0.001 is the limit of 0.01, so only centres practically
                // on an edge are excused.
                if (on != expected && edge > 0.01f)
                    ++mismatches;
            }
        EXPECT_EQ(mismatches, 0);
        // A square's area follows the angle exactly only at multiples of 45 degrees. For 216
        // degrees the estimate is 2458 pixels and the true sector about 2420, well within the
        // allowance of 96.
        EXPECT_NEAR(inside, size * size * std::fabs(sweep) / (2 * kPi), size * 1.5);
    }
}

TEST(FrameBlitterTest, APreparedCopyDrawsWhatItsCommandDraws) {
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> pos(-20, 100), size(1, 80), flag(0, 1), factor(0, 600);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        PixelBuffer picture = MixedPicture(rng, 1 + size(rng) % 29, 1 + size(rng) % 31);
        BlitCommand c;
        c.pixels = &picture;
        c.sw = picture.width(), c.sh = picture.height();
        c.dx0 = pos(rng), c.dy0 = pos(rng), c.dx1 = c.dx0 + size(rng), c.dy1 = c.dy0 + size(rng);
        c.cx1 = 120, c.cy1 = 100;
        c.flipX = flag(rng), c.flipY = flag(rng);
        c.mr = uint32_t(factor(rng)), c.mg = uint32_t(factor(rng)), c.mb = uint32_t(factor(rng));
        // Colour factors may go up to 600 and brighten, but the fade stops at 256, which is full
        // strength.
        c.ma = uint32_t(std::min(256, factor(rng)));
        PixelBuffer prepared;
        engine::FrameBlitter::Prepare(c, prepared);
        // The copy drops the source offset, the flips and the colour factors, because the prepared
        // picture already holds their effect. It keeps ma, so the fade is applied when drawing;
        // preparing it as well would fade twice.
        BlitCommand copy = c;
        copy.pixels = &prepared;
        copy.sx0 = 0, copy.sy0 = 0, copy.sw = prepared.width(), copy.sh = prepared.height();
        copy.flipX = false, copy.flipY = false;
        copy.mr = 256, copy.mg = 256, copy.mb = 256;
        std::vector<uint32_t> start = RandomFrame(rng, 120, 100);
        EXPECT_EQ(BlitInto(start, 120, 100, {copy}), BlitInto(start, 120, 100, {c}));
    }
}

TEST(FrameBlitterTest, FillsInTheBatchGiveThePixelsOfSdlsOwnFill) {
    // The same fills, with fractional and tiny rectangles, over a frame with every kind of
    // alpha: into the frame they go through the blitter, into a texture target through SDL.
    const int w = 160, h = 90;
    engine::RendererOptions options;
    options.width = w, options.height = h;
    engine::Renderer renderer(options);
    ASSERT_TRUE(renderer.ok());
    SDL_Texture *target = renderer.CreateTargetTexture(w, h);
    ASSERT_NE(target, nullptr);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-20.0f, 170.0f), y(-20.0f, 100.0f), size(0.0f, 60.0f), unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> kind(0, 4);
    PixelBuffer start(w, h, 0);
    start.pixels() = RandomFrame(rng, w, h);
    const engine::Rect whole(0, 0, static_cast<float>(w), static_cast<float>(h));
    std::vector<PixelBuffer> drawn;
    for (SDL_Texture *into : {static_cast<SDL_Texture *>(nullptr), target}) {
        renderer.SetTarget(into, w, h);
        // Both passes start from the same picture, since the fills blend with what is already
        // there.
        renderer.WritePixels(start, whole);
        // Each pass works on a copy of the generator, so rng itself does not advance and both
        // passes draw the same 300 fills and clips.
        std::mt19937 same(rng);
        for (int i = 0; i < 300; ++i) {
            float x0 = x(same), y0 = y(same), fw = size(same), fh = size(same);
            // One fill in five gets a width below one pixel, where rounding decides whether a
            // column is drawn at all.
            if (kind(same) == 0)
                fw = unit(same);
            engine::Color c(unit(same), unit(same), unit(same), kind(same) == 0 ? 1.0f : unit(same));
            // The clip is set at fills 10, 60, 110 and so on, and removed twenty fills later, so
            // 120 of the 300 fills are drawn clipped.
            if (i % 50 == 10) {
                engine::Rect clip(x(same) * 0.5f, y(same) * 0.5f, size(same) + 20.0f, size(same) + 10.0f);
                renderer.SetClip(&clip);
            } else if (i % 50 == 30) {
                renderer.SetClip(nullptr);
            }
            engine::Vector2 corners[4] = {{x0, y0}, {x0 + fw, y0}, {x0 + fw, y0 + fh}, {x0, y0 + fh}};
            renderer.FillQuad(corners, c);
        }
        // The last clip was already removed at fill 280, but clearing it again keeps the next pass
        // independent of the fill count.
        renderer.SetClip(nullptr);
        drawn.push_back(renderer.ReadPixels());
    }
    // The renderer leaves the texture before it is destroyed, so it never holds a dead target.
    renderer.SetTarget(nullptr, 0, 0);
    SDL_DestroyTexture(target);
    // Two failed, empty reads would compare as equal, so the size is checked first. The last check
    // makes sure the fills changed the picture at all.
    ASSERT_EQ(drawn[0].pixels().size(), size_t(w * h));
    EXPECT_EQ(drawn[0].pixels(), drawn[1].pixels());
    EXPECT_NE(drawn[0].pixels(), start.pixels());
}

} // namespace
