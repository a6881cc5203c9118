#pragma once

#include "battle/entity/BaseEntity.h"

// Base of the non-character battle objects (attack objects, effects, markers, camps, the level
// templates). Their bodies are recycled through the object pools keyed by asset path: a spawn
// takes a pooled body when there is one (loaded at once, no cache reference, no delay), and the
// end of life hands the body back before the holder is destroyed.
class BaseStageEntity : public BaseEntity {
public:
    BaseStageEntity();

    void OnInit(std::shared_ptr<EntityModel> model) override;
    // The base completion, then the body goes under the holder at the model's position, without
    // rotation, active, on layer "StageObject" when the model asks for it.
    void LoadFinish() override;
    // Body back to the pool, entity unregistered (which destroys the holder). Runs once: a
    // second call (an owner clearing what the scene exit already cleared) does nothing.
    void Clear() override;
    void OnLeaveScene() override;

    // Kept for the attack kinds.
    bool isEffectStart = true;
    bool isCleared() const { return _isCleared; }

protected:
    // Once: the body back to the pool (unless it is being destroyed), the entity unregistered.
    void ReturnBodyAndUnregister();

    // The body came from the pool.
    bool _isInPool = false;

private:
    bool _isCleared = false;
};
