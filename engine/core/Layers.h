#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 render and physics layers. Layer 0 is "Default"; the game defines the rest by
// name, and templates define a layer the first time they name it.
class Layers {
public:
    Layers();

    // The index of a named layer, or -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    std::string_view LayerToName(int layer) const;
    // The index of the layer, defining it in the first free slot when it is new; -1 when full.
    int Define(std::string_view name);
    // A bit mask of the named layers; unknown names are logged and left out.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, 32> _names;
};

}  // namespace engine
