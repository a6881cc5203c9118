#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// What the screens' code looks up on their templates, kept as data: for each view the fields that
// must be set and the named children that must exist, the level panel's and its items' included.
// The content validator reports every miss (one line naming template and field); at run time a view
// logs its misses once and skips those parts.
namespace viewcontracts {

// True when the view has a contract.
bool HasContract(std::string_view viewName);
// The misses of the view object root (its view component on it), each "field x ..." or
// "child y ...". Empty for a view without a contract.
std::vector<std::string> Check(std::string_view viewName, engine::GameObject *root);
// Logs each miss as a warning naming the view, once per view name and run.
void LogOnce(std::string_view viewName, engine::GameObject *root);

} // namespace viewcontracts
