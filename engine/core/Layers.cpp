/*
 * Maps layer names to indices and bit masks by linear search over a fixed table of 32 strings. An
 * empty string marks a free slot, so Define claims a slot by writing its name, and lookups must
 * not match empty names.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"

namespace engine {

Layers::Layers() {
    // Slots 3, 6 and 7 stay unnamed, and Define does not hand them out.
    _names[0] = "Default";
    _names[1] = "TransparentFX";
    _names[2] = "Ignore Raycast";
    _names[4] = "Water";
    _names[5] = "UI";
}

int Layers::NameToLayer(std::string_view name) const {
    for (size_t i = 0; i < _names.size(); ++i)
        if (!_names[i].empty() && _names[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string_view Layers::LayerToName(int layer) const {
    if (layer < 0 || layer >= 32)
        return {};
    // The view points into the table, so it must not outlive this object.
    return _names[static_cast<size_t>(layer)];
}

int Layers::Define(std::string_view name) {
    if (name.empty())
        return -1;
    int existing = NameToLayer(name);
    if (existing >= 0)
        return existing;
    // Slots 0 to 7 are the built-in ones; user layers start at 8.
    for (size_t i = 8; i < _names.size(); ++i)
        if (_names[i].empty()) {
            _names[i] = std::string(name);
            return static_cast<int>(i);
        }
    Log::Error("No free layer for " + std::string(name));
    return -1;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) const {
    // Repeated names set the same bit again; "Default" and "UI" give 1 | 32 = 33.
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0)
            Log::Error("Unknown layer in mask: " + std::string(name));
        else
            mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
