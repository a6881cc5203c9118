#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable source of randomness the game draws from.
// Integer ranges exclude the maximum; float ranges include both ends.
class Random {
public:
    explicit Random(uint64_t seed = 0x5eed1234u) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t seed() const { return _seed; }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [min, max] (both ends reachable).
    float Range(float min, float max);
    // A float in [0, 1].
    float Value();

private:
    uint64_t _seed = 0;
    std::mt19937_64 _engine;
};

}  // namespace engine
