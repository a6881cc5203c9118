#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// The template contracts of the battle popups and the career tutorials (see viewContracts.h).
namespace popupcontracts {

bool HasContract(std::string_view viewName);
// Adds the misses of a popup's or tutorial's root to out; false for any other view.
bool Check(std::string_view viewName, engine::GameObject *root, std::vector<std::string> &out);

} // namespace popupcontracts
