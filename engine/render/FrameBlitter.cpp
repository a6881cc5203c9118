#include "engine/render/FrameBlitter.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/render/PixelBuffer.h"

namespace engine {

namespace {
// Below this many destination pixels threads cost more than they save.
constexpr size_t kParallelArea = 150000;
constexpr unsigned kMaxBands = 8;
} // namespace

// Threads that each draw one band of rows of every large batch; band 0 is the caller's.
class FrameBlitter::Workers {
public:
    using Job = std::function<void(unsigned band)>;

    // Throws std::system_error when a thread cannot be made.
    explicit Workers(unsigned bands) {
        try {
            for (unsigned band = 1; band < bands; ++band)
                _threads.emplace_back([this, band] { Loop(band); });
        } catch (...) {
            Stop();
            throw;
        }
    }
    ~Workers() { Stop(); }
    unsigned bands() const { return static_cast<unsigned>(_threads.size()) + 1; }

    void Run(const Job &job) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _job = &job;
            _pending = static_cast<unsigned>(_threads.size());
            ++_generation;
        }
        _wake.notify_all();
        job(0);
        std::unique_lock<std::mutex> lock(_mutex);
        _done.wait(lock, [this] { return _pending == 0; });
        _job = nullptr;
    }

private:
    void Loop(unsigned band) {
        uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return _stop || _generation != seen; });
            if (_stop)
                return;
            seen = _generation;
            const Job *job = _job;
            lock.unlock();
            (*job)(band);
            lock.lock();
            if (--_pending == 0)
                _done.notify_one();
        }
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        for (std::thread &t : _threads)
            t.join();
        _threads.clear();
    }

    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    const Job *_job = nullptr;
    uint64_t _generation = 0;
    unsigned _pending = 0;
    bool _stop = false;
};

FrameBlitter::FrameBlitter() = default;

FrameBlitter::~FrameBlitter() = default;

void FrameBlitter::Queue(const BlitCommand &command) {
    _commands.push_back(command);
    _area += static_cast<size_t>(command.dx1 - command.dx0) * static_cast<size_t>(command.dy1 - command.dy0);
}

void FrameBlitter::RunBand(uint8_t *base, int pitch, int height, unsigned band, unsigned bands) const {
    int begin = static_cast<int>(static_cast<int64_t>(height) * band / bands);
    int end = static_cast<int>(static_cast<int64_t>(height) * (band + 1) / bands);
    for (const BlitCommand &c : _commands)
        Run(c, base, pitch, begin, end);
}

void FrameBlitter::Flush(SDL_Surface *frame) {
    if (_commands.empty())
        return;
    auto *base = static_cast<uint8_t *>(frame->pixels);
    int pitch = frame->pitch;
    int height = frame->h;
    unsigned bands = std::min(kMaxBands, std::max(1u, std::thread::hardware_concurrency()));
    if (_area >= kParallelArea && bands >= 2 && !_workers && !_workersFailed) {
        try {
            _workers = std::make_unique<Workers>(bands);
        } catch (const std::system_error &) {
            // No threads to be had: every batch is drawn here.
            _workersFailed = true;
        }
    }
    if (_area < kParallelArea || !_workers) {
        for (const BlitCommand &c : _commands)
            Run(c, base, pitch, 0, height);
    } else {
        unsigned n = _workers->bands();
        Workers::Job job = [this, base, pitch, height, n](unsigned band) { RunBand(base, pitch, height, band, n); };
        _workers->Run(job);
    }
    _commands.clear();
    _area = 0;
}

void FrameBlitter::Run(const BlitCommand &c, uint8_t *base, int pitch, int rowBegin, int rowEnd) {
    int ix0 = std::max(c.dx0, c.cx0), ix1 = std::min(c.dx1, c.cx1);
    int iy0 = std::max({c.dy0, c.cy0, rowBegin}), iy1 = std::min({c.dy1, c.cy1, rowEnd});
    if (ix1 <= ix0 || iy1 <= iy0)
        return;
    int spanW = c.dx1 - c.dx0, spanH = c.dy1 - c.dy0;
    int width = c.pixels->width();
    const uint32_t *src = c.pixels->pixels().data();
    bool plain = c.mr == 256 && c.mg == 256 && c.mb == 256 && c.ma == 256 && !c.additive;
    // Source column of each destination column, stepped in 16.16 fixed point.
    int64_t stepX = (static_cast<int64_t>(c.sw) << 16) / spanW;
    for (int yy = iy0; yy < iy1; ++yy) {
        int ry = c.flipY ? (c.dy1 - 1 - yy) : (yy - c.dy0);
        int sy = c.sy0 + std::min(c.sh - 1, static_cast<int>((static_cast<int64_t>(ry) * 2 + 1) * c.sh / (2 * spanH)));
        const uint32_t *srow = src + static_cast<size_t>(sy) * static_cast<size_t>(width) + c.sx0;
        auto *drow = reinterpret_cast<uint32_t *>(base + static_cast<size_t>(yy) * static_cast<size_t>(pitch));
        int64_t rx0 = c.flipX ? (c.dx1 - 1 - ix0) : (ix0 - c.dx0);
        int64_t fx = rx0 * stepX + stepX / 2;
        int64_t dfx = c.flipX ? -stepX : stepX;
        int lastColumn = c.sw - 1;
        for (int xx = ix0; xx < ix1; ++xx, fx += dfx) {
            int sx = std::min(lastColumn, static_cast<int>(fx >> 16));
            uint32_t s = srow[sx];
            if (plain) {
                uint32_t a = s >> 24;
                if (a == 0)
                    continue;
                if (a == 255) {
                    drow[xx] = s;
                    continue;
                }
            }
            uint32_t a = ((s >> 24) * c.ma) >> 8;
            if (a == 0)
                continue;
            uint32_t r = std::min(255u, (((s >> 16) & 0xffu) * c.mr) >> 8);
            uint32_t g = std::min(255u, (((s >> 8) & 0xffu) * c.mg) >> 8);
            uint32_t b = std::min(255u, ((s & 0xffu) * c.mb) >> 8);
            uint32_t d = drow[xx];
            if (c.additive) {
                uint32_t dr = std::min(255u, ((d >> 16) & 0xffu) + r * a / 255u);
                uint32_t dg = std::min(255u, ((d >> 8) & 0xffu) + g * a / 255u);
                uint32_t db = std::min(255u, (d & 0xffu) + b * a / 255u);
                drow[xx] = (d & 0xff000000u) | (dr << 16) | (dg << 8) | db;
            } else if (a == 255) {
                drow[xx] = 0xff000000u | (r << 16) | (g << 8) | b;
            } else {
                uint32_t ia = 255u - a;
                uint32_t dr = (r * a + ((d >> 16) & 0xffu) * ia + 127u) / 255u;
                uint32_t dg = (g * a + ((d >> 8) & 0xffu) * ia + 127u) / 255u;
                uint32_t db = (b * a + (d & 0xffu) * ia + 127u) / 255u;
                uint32_t da = a + ((d >> 24) * ia + 127u) / 255u;
                drow[xx] = (da << 24) | (dr << 16) | (dg << 8) | db;
            }
        }
    }
}

} // namespace engine
