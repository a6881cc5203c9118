/*
 * Keeps the layer names in drawing order, so that a name's position is its sorting index, and
 * remembers which unknown names have been warned about.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::vector<std::string> &Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

std::set<std::string, std::less<>> &Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

} // namespace

void SortingLayers::Define(const std::vector<std::string> &namesInDrawingOrder) {
    std::vector<std::string> names = namesInDrawingOrder;
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Names() = std::move(names);
    // A name still unknown under the new list is warned about once more.
    Reported().clear();
}

int SortingLayers::IndexOf(std::string_view name) {
    const std::vector<std::string> &names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    // The insert succeeds only for a name not yet reported.
    if (Reported().insert(std::string(name)).second)
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawn as Default");
    // Define keeps "Default" in the list, so this search always finds it, though not necessarily
    // at index 0.
    auto it = std::find(names.begin(), names.end(), "Default");
    return static_cast<int>(it - names.begin());
}

const std::vector<std::string> &SortingLayers::names() {
    return Names();
}

} // namespace engine
