#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// The template contracts of the talent and task screens (see viewContracts).
namespace talenttaskcontracts {

bool Has(std::string_view viewName);
// Appends the misses of the view object root.
void Check(std::string_view viewName, engine::GameObject *root, std::vector<std::string> &out);

} // namespace talenttaskcontracts
