#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

// A spawn request, shared by every kind of entity; the kinds that need more derive from it
// (EffectModel, HallModel, the attack records). The entity keeps it for its whole life.
class EntityModel {
public:
    virtual ~EntityModel() = default;

    // Registry id from EntityManager::CreateID; 0 when the caller issues none.
    int64_t id = 0;
    // Asset path of the body template; empty for bodiless kinds.
    std::string path;
    // World position of the body after loading (local to the holder for stage objects).
    engine::Vector3 position;
    // Not used.
    engine::Vector3 direction;
    engine::Vector3 scale = engine::Vector3::One();
    // Called with the body at the end of loading.
    std::function<void(engine::GameObject *body)> loadFinishCallback;
    // Extra seconds between body creation and load completion (frozen frames do not count).
    float delayTime = 0.0f;
    // Stage objects only: put the body on layer "StageObject".
    bool isStageLayer = true;
};
