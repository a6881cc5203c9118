#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The ordered sorting layers of sprites, lines and particles; "Default" always exists. The game
// defines the rest in drawing order at start-up. An unknown name draws as "Default" (logged once).
class SortingLayers {
public:
    // Replaces the list; "Default" is kept where it is given, or put first.
    static void Define(const std::vector<std::string> &namesInDrawingOrder);
    static int IndexOf(std::string_view name);
    static const std::vector<std::string> &names();
};

} // namespace engine
