/*
 * Reads integers from the settings store and turns unusable ones into a usable replacement,
 * logging each repair. The ranged readers build on the plain ReadInt, which deals with missing
 * keys and wrong kinds first. The store is taken as const throughout, so a repair lives only in
 * the returned value and is logged again on the next read.
 */
#include "progress/storedValues.h"

#include <charconv>
#include <limits>

#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"

namespace storedvalues {

namespace {

// With the range 0 to the largest int, only "negative" can be wrong, which reads better than the
// full bounds.
std::string Range(int value, int min, int max) {
    if (min == 0 && max == std::numeric_limits<int>::max() && value < 0)
        return "negative";
    return "outside " + std::to_string(min) + ".." + std::to_string(max);
}

// A value stored as a float or a string reads as the default whatever it is, an integer never.
bool IsInt(const engine::SettingsStore &store, std::string_view key) {
    // Two different defaults expose the kind: a stored 5 gives 5 and 5, a stored text gives 0 and
    // 1. A missing key also fails this test, so ReadInt checks HasKey first.
    return store.GetInt(key, 0) == store.GetInt(key, 1);
}

std::string Shown(const engine::SettingsStore &store, std::string_view key) {
    if (IsInt(store, key))
        return std::to_string(store.GetInt(key));
    // The odd default tells a value that is no string from a stored string, even an empty one.
    std::string text = store.GetString(key, "\x01");
    if (text != "\x01")
        return "\"" + text + "\"";
    return std::to_string(store.GetFloat(key));
}

} // namespace

void ReportRepair(std::string_view key, std::string_view storedValue, std::string_view problem,
                  std::string_view replacement) {
    engine::Log::Error(std::string(kRepairMarker) + std::string(key) + " = " + std::string(storedValue) + " is " +
                       std::string(problem) + "; using " + std::string(replacement) + " (the store keeps its value)");
}

std::optional<int> ReadInt(const engine::SettingsStore &store, std::string_view key, int fallback) {
    if (!store.HasKey(key))
        return std::nullopt;
    if (!IsInt(store, key)) {
        ReportRepair(key, Shown(store, key), "not an integer", std::to_string(fallback));
        return fallback;
    }
    return store.GetInt(key);
}

std::optional<int> ReadInt(const engine::SettingsStore &store, std::string_view key, int min, int max, int fallback) {
    // A wrong kind already comes back as the fallback here, so a fallback outside the range would
    // be reported twice.
    std::optional<int> value = ReadInt(store, key, fallback);
    if (value && (*value < min || *value > max)) {
        ReportRepair(key, std::to_string(*value), Range(*value, min, max), std::to_string(fallback));
        return fallback;
    }
    return value;
}

std::optional<int> ReadClamped(const engine::SettingsStore &store, std::string_view key, int min, int max) {
    std::optional<int> value = ReadInt(store, key, min);
    if (value && (*value < min || *value > max)) {
        // For the range 0..10, -3 becomes 0 and 12 becomes 10.
        int replacement = *value < min ? min : max;
        ReportRepair(key, std::to_string(*value), Range(*value, min, max), std::to_string(replacement));
        return replacement;
    }
    return value;
}

std::optional<int64_t> ParseTicks(std::string_view text) {
    int64_t value = 0;
    // The first character is checked because from_chars would accept a leading minus.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters are refused too: "12a" parses as 12 but stops before the end.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace storedvalues
