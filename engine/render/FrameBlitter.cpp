#include "engine/render/FrameBlitter.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/render/PixelBuffer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

namespace {
// Below this many destination pixels threads cost more than they save.
constexpr size_t kParallelArea = 150000;
constexpr unsigned kMaxBands = 8;
// How many rows ahead of the one drawn the frame's memory is asked for.
constexpr int kPrefetchRows = 2;

// The cores this process may run on: a process held to one core (taskset, a container's limit)
// gains nothing from drawing threads, which would only take turns with it.
unsigned UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}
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
    // Asked once: the count is read from the system on every call.
    static const unsigned kBands = std::min(kMaxBands, UsableCores());
    unsigned bands = kBands;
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

namespace {

// Alpha blending of one pixel after colour factors of at most 256 (1/256 steps): the factors
// scale the source, then d' = (s × a + d × (255 − a) + 127) / 255 per colour channel and
// a' = a + (d_a × (255 − a) + 127) / 255. For a of 0 and 255 this leaves d, or gives the
// source, exactly.
inline uint32_t BlendPixel(uint32_t s, uint32_t d, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    uint32_t a = ((s >> 24) * ma) >> 8;
    uint32_t r = (((s >> 16) & 0xffu) * mr) >> 8;
    uint32_t g = (((s >> 8) & 0xffu) * mg) >> 8;
    uint32_t b = ((s & 0xffu) * mb) >> 8;
    uint32_t ia = 255u - a;
    uint32_t dr = (r * a + ((d >> 16) & 0xffu) * ia + 127u) / 255u;
    uint32_t dg = (g * a + ((d >> 8) & 0xffu) * ia + 127u) / 255u;
    uint32_t db = (b * a + (d & 0xffu) * ia + 127u) / 255u;
    uint32_t da = a + ((d >> 24) * ia + 127u) / 255u;
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

#if defined(__SSE2__)
// Two pixels widened to 16-bit lanes (b, g, r, a each) blended as BlendPixel does. The division
// by 255 is (n + (n >> 8) + 1) >> 8, exact for every n below 65535 (n is at most 65152 here).
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i factors) {
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    s = _mm_srli_epi16(_mm_mullo_epi16(s, factors), 8);
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The alpha lane blends 255 against the destination's alpha: a + d_a × (255 − a) / 255.
    s = _mm_or_si128(_mm_and_si128(s, colour), alphaLane);
    __m128i n = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)), _mm_set1_epi16(127));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(n, _mm_srli_epi16(n, 8)), _mm_set1_epi16(1)), 8);
}
#endif

// Where a row's source pixels come from: the source row itself (an unscaled copy) or the column
// table of a scaled or flipped one, each optionally cut to a sector. Four pixels are gathered
// into a register, never through memory: a vector read of pixels just stored one by one stalls.
struct Unscaled {
    const uint32_t *row;
    uint32_t At(int i) const { return row[i]; }
};
struct Scaled {
    const uint32_t *row;
    const int *columns;
    uint32_t At(int i) const { return row[columns[i]]; }
};
template <class Source> struct InSector {
    Source source;
    const BlitCommand *c;
    float y;
    float x0;
    uint32_t At(int i) const {
        float x = x0 + static_cast<float>(i);
        bool pastStart = c->turn * (c->startX * y - c->startY * x) >= 0.0f;
        bool beforeEnd = c->turn * (x * c->endY - y * c->endX) >= 0.0f;
        bool inside = c->wide ? (pastStart || beforeEnd) : (pastStart && beforeEnd);
        return inside ? source.At(i) : 0u;
    }
};

#if defined(__SSE2__)
template <class Source> inline __m128i Four(const Source &s, int i) {
    return _mm_set_epi32(static_cast<int>(s.At(i + 3)), static_cast<int>(s.At(i + 2)), static_cast<int>(s.At(i + 1)),
                         static_cast<int>(s.At(i)));
}
template <> inline __m128i Four(const Unscaled &s, int i) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(s.row + i));
}
#endif

// One row of alpha-blended pixels with factors of at most 256.
template <class Source>
void BlendRow(const Source &src, uint32_t *dst, int n, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    int i = 0;
#if defined(__SSE2__)
    const bool plain = mr == 256 && mg == 256 && mb == 256 && ma == 256;
    const __m128i factors =
        _mm_set_epi16(static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb),
                      static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb));
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    for (; i + 4 <= n; i += 4) {
        __m128i s = Four(src, i);
        __m128i alpha = _mm_srli_epi32(s, 24);
        // Runs of clear pixels (text, cut-out edges) leave the frame as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff)
            continue;
        if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dst + i));
        __m128i lo = BlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), factors);
        __m128i hi = BlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), factors);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        if (uint32_t s = src.At(i); s >> 24)
            dst[i] = BlendPixel(s, dst[i], mr, mg, mb, ma);
}

// One row of the remaining copies: additive, or with factors above 256 (brightening).
template <class Source> void MixRow(const Source &src, uint32_t *dst, int n, const BlitCommand &c) {
    for (int i = 0; i < n; ++i) {
        uint32_t s = src.At(i);
        uint32_t a = ((s >> 24) * c.ma) >> 8;
        if (a == 0)
            continue;
        uint32_t r = std::min(255u, (((s >> 16) & 0xffu) * c.mr) >> 8);
        uint32_t g = std::min(255u, (((s >> 8) & 0xffu) * c.mg) >> 8);
        uint32_t b = std::min(255u, ((s & 0xffu) * c.mb) >> 8);
        uint32_t d = dst[i];
        if (c.additive) {
            uint32_t dr = std::min(255u, ((d >> 16) & 0xffu) + r * a / 255u);
            uint32_t dg = std::min(255u, ((d >> 8) & 0xffu) + g * a / 255u);
            uint32_t db = std::min(255u, (d & 0xffu) + b * a / 255u);
            dst[i] = (d & 0xff000000u) | (dr << 16) | (dg << 8) | db;
        } else {
            uint32_t ia = 255u - a;
            uint32_t dr = (r * a + ((d >> 16) & 0xffu) * ia + 127u) / 255u;
            uint32_t dg = (g * a + ((d >> 8) & 0xffu) * ia + 127u) / 255u;
            uint32_t db = (b * a + (d & 0xffu) * ia + 127u) / 255u;
            uint32_t da = a + ((d >> 24) * ia + 127u) / 255u;
            dst[i] = (da << 24) | (dr << 16) | (dg << 8) | db;
        }
    }
}

// One row of a plain colour fill: premultiplied holds the colour's share of every channel
// (alpha a in its lane), inverse 255 − a.
void FillRow(uint32_t *dst, int n, uint32_t premultiplied, uint32_t inverse) {
    if (inverse == 0) {
        std::fill_n(dst, n, premultiplied);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i ia = _mm_set1_epi16(static_cast<short>(inverse));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i share = _mm_set1_epi32(static_cast<int>(premultiplied));
    // floor(n / 255) is (n + 1 + (n >> 8)) >> 8 for every n below 65535.
    auto scaled = [&](__m128i d) {
        __m128i m = _mm_mullo_epi16(d, ia);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, one), _mm_srli_epi16(m, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dst + i));
        __m128i kept = _mm_packus_epi16(scaled(_mm_unpacklo_epi8(d, zero)), scaled(_mm_unpackhi_epi8(d, zero)));
        // No channel can pass 255: the two shares add up to at most 255.
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_add_epi8(kept, share));
    }
#endif
    for (; i < n; ++i) {
        uint32_t d = dst[i];
        uint32_t kept = (((d >> 24) * inverse / 255u) << 24) | ((((d >> 16) & 0xffu) * inverse / 255u) << 16) |
                        ((((d >> 8) & 0xffu) * inverse / 255u) << 8) | ((d & 0xffu) * inverse / 255u);
        dst[i] = kept + premultiplied;
    }
}

template <class Source> void DrawRow(const Source &src, uint32_t *dst, int n, const BlitCommand &c, bool blend) {
    if (blend)
        BlendRow(src, dst, n, c.mr, c.mg, c.mb, c.ma);
    else
        MixRow(src, dst, n, c);
}

} // namespace

void FrameBlitter::Prepare(const BlitCommand &c, PixelBuffer &out) {
    int spanW = c.dx1 - c.dx0, spanH = c.dy1 - c.dy0;
    out = PixelBuffer(spanW, spanH, 0);
    int64_t stepX = (static_cast<int64_t>(c.sw) << 16) / spanW;
    int width = c.pixels->width();
    const uint32_t *src = c.pixels->pixels().data();
    uint32_t *dst = out.pixels().data();
    for (int y = 0; y < spanH; ++y) {
        // The same sampling as Run, relative to the destination's corner.
        int ry = c.flipY ? (spanH - 1 - y) : y;
        int sy = c.sy0 + std::min(c.sh - 1, static_cast<int>((static_cast<int64_t>(ry) * 2 + 1) * c.sh / (2 * spanH)));
        const uint32_t *srow = src + static_cast<size_t>(sy) * static_cast<size_t>(width) + c.sx0;
        for (int x = 0; x < spanW; ++x) {
            int64_t rx = c.flipX ? (spanW - 1 - x) : x;
            uint32_t s = srow[std::min(c.sw - 1, static_cast<int>((rx * stepX + stepX / 2) >> 16))];
            uint32_t r = std::min(255u, (((s >> 16) & 0xffu) * c.mr) >> 8);
            uint32_t g = std::min(255u, (((s >> 8) & 0xffu) * c.mg) >> 8);
            uint32_t b = std::min(255u, ((s & 0xffu) * c.mb) >> 8);
            *dst++ = (s & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
}

void FrameBlitter::Run(const BlitCommand &c, uint8_t *base, int pitch, int rowBegin, int rowEnd) {
    static thread_local std::vector<int> columns;
    int ix0 = std::max(c.dx0, c.cx0), ix1 = std::min(c.dx1, c.cx1);
    int iy0 = std::max({c.dy0, c.cy0, rowBegin}), iy1 = std::min({c.dy1, c.cy1, rowEnd});
    if (ix1 <= ix0 || iy1 <= iy0)
        return;
    if (c.fill) {
        uint32_t a = c.fillA;
        uint32_t premultiplied =
            (a << 24) | ((c.fillR * a / 255u) << 16) | ((c.fillG * a / 255u) << 8) | (c.fillB * a / 255u);
        for (int yy = iy0; yy < iy1; ++yy)
            FillRow(reinterpret_cast<uint32_t *>(base + static_cast<size_t>(yy) * static_cast<size_t>(pitch)) + ix0,
                    ix1 - ix0, premultiplied, 255u - a);
        return;
    }
    int spanW = c.dx1 - c.dx0, spanH = c.dy1 - c.dy0;
    int n = ix1 - ix0;
    int width = c.pixels->width();
    const uint32_t *src = c.pixels->pixels().data();
    bool blend = !c.additive && c.mr <= 256 && c.mg <= 256 && c.mb <= 256 && c.ma <= 256;
    // An unscaled, unflipped copy reads its source row in place.
    bool direct = c.sw == spanW && !c.flipX;
    if (!direct) {
        // Source column of each destination column, stepped in 16.16 fixed point.
        int64_t stepX = (static_cast<int64_t>(c.sw) << 16) / spanW;
        int64_t rx0 = c.flipX ? (c.dx1 - 1 - ix0) : (ix0 - c.dx0);
        int64_t fx = rx0 * stepX + stepX / 2;
        int64_t dfx = c.flipX ? -stepX : stepX;
        int lastColumn = c.sw - 1;
        columns.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i, fx += dfx)
            columns[static_cast<size_t>(i)] = std::min(lastColumn, static_cast<int>(fx >> 16));
    }
    // Pixel centres relative to the sector's centre.
    float x0 = static_cast<float>(ix0) + 0.5f - c.centreX;
#if defined(__SSE2__)
    // Rows of the frame lie far apart: asking for the rows ahead early hides the wait for memory.
    auto prefetch = [&](int row) {
        const char *at = reinterpret_cast<const char *>(base + static_cast<size_t>(row) * static_cast<size_t>(pitch)) +
                         static_cast<size_t>(ix0) * 4;
        for (int k = 0; k < n * 4; k += 64)
            _mm_prefetch(at + k, _MM_HINT_T0);
        _mm_prefetch(at + n * 4 - 1, _MM_HINT_T0);
    };
    for (int k = 0; k < kPrefetchRows && iy0 + k < iy1; ++k)
        prefetch(iy0 + k);
#endif
    for (int yy = iy0; yy < iy1; ++yy) {
        int ry = c.flipY ? (c.dy1 - 1 - yy) : (yy - c.dy0);
        int sy = c.sy0 + std::min(c.sh - 1, static_cast<int>((static_cast<int64_t>(ry) * 2 + 1) * c.sh / (2 * spanH)));
        const uint32_t *srow = src + static_cast<size_t>(sy) * static_cast<size_t>(width) + c.sx0;
        auto *drow = reinterpret_cast<uint32_t *>(base + static_cast<size_t>(yy) * static_cast<size_t>(pitch)) + ix0;
        float y = static_cast<float>(yy) + 0.5f - c.centreY;
#if defined(__SSE2__)
        if (yy + kPrefetchRows < iy1)
            prefetch(yy + kPrefetchRows);
#endif
        if (direct) {
            Unscaled row{srow + (ix0 - c.dx0)};
            if (c.sector)
                DrawRow(InSector<Unscaled>{row, &c, y, x0}, drow, n, c, blend);
            else
                DrawRow(row, drow, n, c, blend);
        } else {
            Scaled row{srow, columns.data()};
            if (c.sector)
                DrawRow(InSector<Scaled>{row, &c, y, x0}, drow, n, c, blend);
            else
                DrawRow(row, drow, n, c, blend);
        }
    }
}

} // namespace engine
