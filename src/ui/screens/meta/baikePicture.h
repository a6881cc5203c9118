#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Transform;
}
class BaseStageEntity;

// The animated picture of an info panel or card: one stage entity whose body loops under the
// panel's icon holder.
namespace baikepicture {

// Clears the held picture, if any, and holds none.
void Clear(engine::Handle<BaseStageEntity> &held);
// Spawns the picture of path under icon (position zero, scale 1) and returns it; none without a
// path, a holder or a registry. A picture cleared before its load ends never shows: its holder
// goes with it.
engine::Handle<BaseStageEntity> Spawn(const std::string &path, engine::Transform *icon);
// Clear, then Spawn when path is not empty.
void Replace(engine::Handle<BaseStageEntity> &held, const std::string &path, engine::Transform *icon);

} // namespace baikepicture
