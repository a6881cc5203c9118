#pragma once

#include <string_view>

#include "engine/input/ScriptedInputSource.h"

namespace engine {

class Scene;

// What a scripted step sees of the object at path (its first segment names an object anywhere,
// the rest child names; of several matches the first active one): active in the hierarchy or
// not, and where a tap lands: a canvas rectangle's centre on its canvas, any other object's
// position through the main camera. The presentation gives its scripted input this lookup.
ScriptObject LookUpScriptObject(const Scene &scene, std::string_view path);
// That lookup over one scene, which must outlive the script that holds it.
ScriptObjectLookup ScriptObjectsOf(const Scene &scene);

} // namespace engine
