#pragma once

#include <filesystem>

class ContentValidator;

// The content validator's check of the path-finding map files under "pathdata/": only the folders
// "grid", "portal" and "pointNet" holding files named "<id>.Info", every file readable, and all of
// them loading together into a world as the game's loader builds it (grids, then portal meshes,
// then nets, by id) without a refusal or a failed search; and the demo scene "Scene/PathDemo", when
// present, as a template. Called from ContentValidator::Run.
void CheckPathMaps(ContentValidator &validator, const std::filesystem::path &assetRoot);
