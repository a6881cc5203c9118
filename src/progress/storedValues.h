#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

// Reading stored progress values with their checks. A value the game cannot use is replaced in
// memory, with one error line naming the key and the value; the store keeps what it holds, so a
// later release that understands the value still finds it.
namespace storedvalues {

// The line every repair logs.
void ReportRepair(std::string_view key, std::string_view storedValue, std::string_view problem,
                  std::string_view replacement);
// The line's opening words, for tools that look for repairs in a log.
constexpr std::string_view kRepairMarker = "Stored value repaired: ";

// The stored integer, or none when the key is missing. A value of another kind is repaired to
// `fallback`.
std::optional<int> ReadInt(const engine::SettingsStore &store, std::string_view key, int fallback);
// The same, checked against [min, max]: a value outside is repaired to `fallback`.
std::optional<int> ReadInt(const engine::SettingsStore &store, std::string_view key, int min, int max, int fallback);
// The same, with a value outside [min, max] moved to the nearer end.
std::optional<int> ReadClamped(const engine::SettingsStore &store, std::string_view key, int min, int max);

// A decimal count of 100-nanosecond ticks; none for anything else (a sign, spaces, overflow).
std::optional<int64_t> ParseTicks(std::string_view text);

} // namespace storedvalues
