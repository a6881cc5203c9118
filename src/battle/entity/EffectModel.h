#pragma once

#include "battle/entity/EntityModel.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

// The spawn record of an effect, recycled through EffectModelPool.
class EffectModel : public EntityModel {
public:
    // Keep the body under the effect's holder (it follows the holder); false detaches it into
    // the world when the effect starts.
    bool isOnSocket = false;
    // Restored on the body when a kept effect stops.
    engine::Vector3 localPosition;
    engine::Vector3 localEular;
    engine::Vector3 localScale;
    // Play at once after loading; false preloads the body and leaves it hidden.
    bool play = false;
    // At the end hand this record back to the pool and clear the entity.
    bool push = false;
    // What the caller attaches the effect to; read by the callers, not by the effect.
    engine::Handle<engine::Transform> target;
    // Playing time in seconds.
    float duration = 0.0f;
};
