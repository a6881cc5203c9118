#pragma once

#include <cstdint>
#include <string_view>

// Two settings-store helpers that keep an integer under a key with a fixed offset added, so the
// stored number is not the value itself. This only hides the value from a casual look: anyone
// who reads the store can undo the offset, so it is no protection. Nothing in the game calls it.
class DataManager {
public:
    static void SetInt(std::string_view key, int value);
    // 0 when the key is missing.
    static int GetInt(std::string_view key);

private:
    // Wrapping unsigned arithmetic: every int round-trips.
    static constexpr uint32_t kOffset = 0x5A3C96E1u;
};
