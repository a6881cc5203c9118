#pragma once

#include <string>
#include <string_view>

namespace engine {

// Logical asset paths ("config/property", "UI/GameView") come from data files, so they are
// confined to the asset root: no absolute paths, no "." or ".." segments, no empty segments,
// no backslashes and no NUL. Returns an empty string when the path is acceptable, else why not.
std::string AssetPathProblem(std::string_view path);

}  // namespace engine
