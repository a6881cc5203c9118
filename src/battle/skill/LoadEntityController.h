#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

class BaseStageEntity;

namespace engine {
class Object;
}

// Spawns a further stage entity under its object 0.2 s after the object is enabled (a pooled
// effect spawns it again on each reuse). The child of the previous enabling is cleared when the
// object is disabled, so a reused body never piles up children.
class LoadEntityController : public engine::Component {
public:
    static constexpr float kSpawnDelay = 0.2f;

    void OnEnable() override;
    void OnDisable() override;
    // Calls LoadFinish when it is set (the argument is not read).
    void LoadingFinish(engine::Object *obj);

    // Called when the child's body has loaded; may be empty.
    std::function<void()> LoadFinish;
    // Asset path of the entity to spawn.
    std::string entityPath;

    // The child of the current enabling, empty before its spawn.
    BaseStageEntity *child() const;

private:
    static engine::Sequence SpawnCor(engine::Handle<LoadEntityController> controller);

    engine::Handle<BaseStageEntity> _child;
};
