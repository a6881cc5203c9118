#include "engine/core/Random.h"

namespace engine {

void Random::Seed(uint64_t seed) {
    _seed = seed;
    _engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Unbiased: the standard distribution would differ between library versions; this does not.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = _engine();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1, so that both 0 and 1 can come out.
    uint64_t bits = _engine() >> 40;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    float t = Value();
    return min + (max - min) * t;
}

}  // namespace engine
