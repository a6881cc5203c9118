#pragma once

#include <cstdint>
#include <string_view>

// The currencies. The value names of the two kept across runs are their settings keys.
enum class CoinType : int32_t { jingshi = 1, zuanshi = 2, jinbi = 3 };

constexpr std::string_view CoinTypeName(CoinType type) {
    switch (type) {
    case CoinType::jingshi:
        return "jingshi";
    case CoinType::zuanshi:
        return "zuanshi";
    case CoinType::jinbi:
        return "jinbi";
    }
    return "";
}
