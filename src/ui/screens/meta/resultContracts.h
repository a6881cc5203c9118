#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// The template contracts of the result screens and the reward popups (see viewcontracts).
namespace resultcontracts {

bool Has(std::string_view viewName);
// Appends the misses of the view object root; false when the view has no contract here.
bool Check(std::string_view viewName, const engine::GameObject *root, std::vector<std::string> &out);

} // namespace resultcontracts
