// The banded, threaded blit gives the same pixels as drawing the copies one by one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <random>

#include "engine/render/FrameBlitter.h"
#include "engine/render/PixelBuffer.h"

namespace {

using engine::BlitCommand;
using engine::PixelBuffer;

TEST(FrameBlitterTest, LargeBatchesMatchDrawingOneByOne) {
    // Translucent, tinted, flipped and additive copies that overlap, so any change of order shows.
    PixelBuffer picture(40, 30, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.SetPixel(x, y, PixelBuffer::Pack(uint8_t(x * 6), uint8_t(y * 8), 200, uint8_t(60 + x * 4)));
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> pos(-40, 600), size(20, 160), flag(0, 3);
    std::vector<BlitCommand> commands;
    size_t area = 0;
    while (area < 2'000'000) {
        BlitCommand c;
        c.pixels = &picture;
        c.sw = 40, c.sh = 30;
        c.dx0 = pos(rng), c.dy0 = pos(rng) / 2;
        c.dx1 = c.dx0 + size(rng), c.dy1 = c.dy0 + size(rng);
        c.cx0 = 10, c.cy0 = 5, c.cx1 = 630, c.cy1 = 350;
        c.flipX = flag(rng) == 0, c.flipY = flag(rng) == 1;
        c.mr = 256 + static_cast<uint32_t>(flag(rng)) * 200, c.ma = 128 + static_cast<uint32_t>(flag(rng)) * 40;
        c.additive = flag(rng) == 2;
        area += static_cast<size_t>(c.dx1 - c.dx0) * static_cast<size_t>(c.dy1 - c.dy0);
        commands.push_back(c);
    }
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
    EXPECT_GT(touched, 100000);
    SDL_FreeSurface(batched);
    SDL_FreeSurface(single);
}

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
    EXPECT_NE(first[0], 0u);
}

} // namespace
